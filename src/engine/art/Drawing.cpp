/*
 * Decides whether a point hits a drawing by looking it up in a coarse bitmap of what was painted.
 * The bitmap is traced at the first point that falls inside the bounds, and kept.
 */
#include "engine/art/Drawing.h"

#include "engine/render/Surface.h"

namespace engine {

namespace {

/// Cells of the silhouette to a unit: finer than any finger.
constexpr double RESOLUTION = 0.5;

}  // namespace

bool Drawing::covers(Point point) const {
    const Rect box = bounds();
    if (!box.contains(point)) return false;
    if (silhouette_.empty()) traceSilhouette();
    // Offsets from the box's corner become cells: 7 units to the right is 3.5, hence column 3.
    const auto column = static_cast<std::size_t>((point.x - box.x) * RESOLUTION);
    const auto row = static_cast<std::size_t>((point.y - box.y) * RESOLUTION);
    return silhouette_[row * columns_ + column];
}

void Drawing::traceSilhouette() const {
    const Rect box = bounds();
    // The extra column takes in the far edge: a width of 10 gives 6 columns, and an offset of 10
    // falls in column 5.
    columns_ = static_cast<int>(box.width * RESOLUTION) + 1;
    const int rows = static_cast<int>(box.height * RESOLUTION) + 1;
    Image image = Image::transparent(columns_, rows);
    {
        const Surface surface(image, {box.x * RESOLUTION, box.y * RESOLUTION});
        cairo_scale(surface.context(), RESOLUTION, RESOLUTION);
        Canvas canvas{surface.context()};
        paint(canvas);
    }
    // A cell is set where its pixel is not zero.
    silhouette_.assign(image.pixels.begin(), image.pixels.end());
}

}  // namespace engine
