#include "engine/render/Renderer.h"

#include "engine/render/Figure.h"
#include "engine/render/Pixel.h"
#include "engine/render/Surface.h"
#include "engine/render/VectorPainter.h"

namespace engine {

class Renderer::Impl {
public:
    Image frame;
    std::optional<DrawList> list;
    Viewport viewport;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::render(const DrawList& list, const Viewport& viewport) {
    if (impl_->list == list && impl_->viewport == viewport) return {};
    impl_->list = list;
    impl_->viewport = viewport;
    impl_->frame = Image::transparent(viewport.width, viewport.height);
    std::ranges::fill(impl_->frame.pixels, pixel::from(Color{}));
    const Surface surface(impl_->frame);
    Canvas canvas{surface.context()};
    if (!transform(canvas.context, viewport.stageToPixels)) return {};
    if (!viewport.visibleStage.isEmpty()) {
        addRectangle(canvas.context, viewport.visibleStage);
        cairo_clip(canvas.context);
    }
    paintVectors(canvas, list);
    return {impl_->frame.rect()};
}

const Image& Renderer::frame() const {
    return impl_->frame;
}

void Renderer::invalidate() {
    impl_->list.reset();
}

Image renderImage(const DrawList& list, int width, int height, const Matrix& toPixels) {
    Image image = Image::transparent(width, height);
    const Surface surface(image);
    Canvas canvas{surface.context()};
    if (transform(canvas.context, toPixels)) paintVectors(canvas, list);
    return image;
}

}  // namespace engine
