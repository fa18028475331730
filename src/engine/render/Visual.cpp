/*
 * Tests a hit by painting the shape onto one transparent pixel centred on the point and checking
 * for paint.
 */
#include "engine/render/Visual.h"

#include "engine/render/Surface.h"

namespace engine {

bool Visual::covers(Point point) const {
    if (!bounds().contains(point)) return false;
    Image pixel = Image::transparent(1, 1);
    const Surface surface(pixel, point - Point{0.5, 0.5});
    Canvas canvas{surface.context()};
    paintShape(canvas);
    return pixel.pixels.front() != 0;
}

}  // namespace engine
