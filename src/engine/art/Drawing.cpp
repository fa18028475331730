#include "engine/art/Drawing.h"

#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {

namespace {

/// Cells of the silhouette to a unit: finer than any finger.
constexpr double RESOLUTION = 0.5;

}  // namespace

bool Drawing::covers(Point point) const {
    const Rect box = bounds();
    if (!box.contains(point)) return false;
    if (silhouette_.empty()) traceSilhouette();
    const auto column = static_cast<std::size_t>((point.x - box.x) * RESOLUTION);
    const auto row = static_cast<std::size_t>((point.y - box.y) * RESOLUTION);
    return silhouette_[row * columns_ + column];
}

void Drawing::traceSilhouette() const {
    const Rect box = bounds();
    columns_ = static_cast<int>(box.width * RESOLUTION) + 1;
    const int rows = static_cast<int>(box.height * RESOLUTION) + 1;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(columns_) * rows);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            columns_, rows, columns_ * static_cast<int>(sizeof pixels[0])),
        &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_scale(context.get(), RESOLUTION, RESOLUTION);
    cairo_translate(context.get(), -box.x, -box.y);
    Canvas canvas{context.get()};
    paint(canvas);
    cairo_surface_flush(surface.get());

    silhouette_.assign(pixels.begin(), pixels.end());
}

}  // namespace engine
