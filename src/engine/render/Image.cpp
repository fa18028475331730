/*
 * Fits rectangles to whole pixels and reads images back as single colours or PNG data. Both ways
 * of rounding end in `around`, which limits coordinates before they become integers. Stored pixels
 * are premultiplied, so a colour has to be divided by its alpha on the way out.
 */
#include "engine/render/Image.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/Pixel.h"
#include "engine/render/Surface.h"

namespace engine {

PixelRect PixelRect::around(const Rect& rect) {
    // Far enough out for any screen, and small enough for sums not to overflow.
    constexpr double LIMIT = 1 << 24;
    // `std::clamp` would let a NaN through, and converting one to `int` is undefined.
    if (rect.isEmpty() || !std::isfinite(rect.right() + rect.bottom())) return {};
    const auto whole = [&](double value) { return static_cast<int>(std::clamp(value, -LIMIT, LIMIT)); };
    const int left = whole(std::floor(rect.x));
    const int top = whole(std::floor(rect.y));
    // Edges round outwards so that partly touched pixels are included: x 1.2 with a width of 2
    // ends at 3.2 and gives left 1, width 3.
    return {left, top, whole(std::ceil(rect.right())) - left, whole(std::ceil(rect.bottom())) - top};
}

PixelRect PixelRect::nearest(const Rect& rect) {
    const auto rounded = [](double value) { return std::floor(value + 0.5); };
    const Point corner{rounded(rect.x), rounded(rect.y)};
    // Rounds the edges and not the size, so neighbours that share an edge still meet without a
    // gap: x 0.4 with a width of 1.2 ends at 1.6 and becomes 0 to 2.
    return around({corner.x, corner.y, rounded(rect.right()) - corner.x, rounded(rect.bottom()) - corner.y});
}

Color Image::colorAt(int x, int y) const {
    if (!rect().contains({x, y, 1, 1})) throw std::out_of_range("the pixel lies outside the image");
    const std::uint32_t value = row(y)[x];
    const std::uint32_t alpha = pixel::alphaOf(value);
    // Also keeps the division below from dividing by zero.
    if (alpha == 0) return TRANSPARENT;
    const auto straight = [&](int shift) {
        // Half of alpha is added to round to the nearest value: 64 at alpha 128 gives 16384 / 128
        // = 128.
        return static_cast<std::uint8_t>(((value >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
}

std::vector<std::uint8_t> Image::encodePng() const {
    std::vector<std::uint8_t> png;
    // Captures nothing, so it converts to the plain function pointer that cairo takes; the vector
    // arrives through `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(target);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(wrapImage(*this).get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot encode the image: ") + cairo_status_to_string(status));
    }
    return png;
}

}  // namespace engine
