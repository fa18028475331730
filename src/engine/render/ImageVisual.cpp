/*
 * Draws the image by scaling the canvas so that one image pixel becomes one unit, then filling a
 * rectangle of the image's size.
 */
#include "engine/render/ImageVisual.h"

#include "engine/render/Surface.h"

namespace engine {

void ImageVisual::paint(Canvas& canvas) const {
    // Also keeps the divisions by width and height below from dividing by zero.
    if (image_.pixels.empty()) return;
    cairo_t* context = canvas.context;
    const SavedState saved(context);
    if (!transform(context,
                   Matrix::compose({box_.x, box_.y}, box_.width / image_.width, box_.height / image_.height, 0)))
        return;
    cairo_set_source_surface(context, wrapImage(image_).get(), 0, 0);
    // Repeats the border pixels outwards, so filtering at the edges does not blend in
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, image_.width, image_.height);
    cairo_fill(context);
}

}  // namespace engine
