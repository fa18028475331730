/*
 * Wraps images as cairo surfaces and holds the small helpers that painters use for matrices,
 * clips, colours and rectangles. Nothing is copied: cairo works on the image's own pixels, so
 * these must stay in place while a surface is in use.
 */
#include "engine/render/Surface.h"

#include <cmath>

namespace engine {

CairoSurface wrapImage(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    const int stride = image.width * static_cast<int>(sizeof(std::uint32_t));
    return CairoSurface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, stride));
}

// The context takes its own reference to the surface, so the temporary owner may let go at once.
Surface::Surface(Image& image, Point origin) : context_(cairo_create(wrapImage(image).get())) {
    cairo_translate(context(), -origin.x, -origin.y);
}

Matrix currentMatrix(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

Rect clipExtents(cairo_t* context) {
    double left, top, right, bottom;
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

bool transform(cairo_t* context, const Matrix& matrix) {
    const Matrix m = currentMatrix(context) * matrix;
    // The sum is finite only if both offsets are, as infinities of opposite sign add up to
    // not-a-number.
    if (!m.inverted() || !std::isfinite(m.tx + m.ty)) return false;
    const cairo_matrix_t combined{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context, &combined);
    return true;
}

void setSourceColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void addRectangle(cairo_t* context, const Rect& rect) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace engine
