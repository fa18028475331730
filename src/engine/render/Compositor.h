#pragma once

#include "engine/render/PaintOp.h"

namespace engine {

/// Carries out paint plans on one image. Several compositors may work on separate parts of the same image at once.
class Compositor {
public:
    /// The image shows `area` of the frame. The rasters in `hidden`, which is sorted, are left out unpainted: the
    /// caller knows that steps above them hide them.
    Compositor(Image& image, const PixelRect& area, std::span<const Raster* const> hidden = {})
        : image_(image), area_(area), hidden_(hidden) {}

    /// Paints the pixels of `clip`, leaving out whatever is hidden there.
    void paint(const PaintPlan& plan, const PixelRect& clip);

private:
    void apply(const PaintOp::Fill& fill, const PixelRect& pixels, std::uint32_t opacity);
    void apply(const PaintOp::Blit& blit, const PixelRect& pixels, std::uint32_t opacity);
    void apply(const PaintOp::Group& group, const PixelRect& pixels, std::uint32_t opacity);
    void mask(const Sprite& shape);
    std::span<std::uint32_t> row(int x, int y, std::size_t length);

    Image& image_;
    PixelRect area_;
    std::span<const Raster* const> hidden_;
    std::vector<std::uint32_t> scratch_ = std::vector<std::uint32_t>(area_.width);
};

}  // namespace engine
