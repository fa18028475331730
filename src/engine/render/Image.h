/*
 * Integer rectangles and in-memory images that the rest of the renderer measures and paints with.
 * Rectangles are half-open: right() and bottom() name the first column and row past the end, so
 * neighbours share an edge without sharing a pixel. An Image's rect() puts its corner at the
 * origin, which lets its texels be tested with the same rectangle arithmetic.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Every pixel that `rect` touches.
    static PixelRect around(const Rect& rect);
    /// `rect` with each edge on the nearest boundary between pixels.
    static PixelRect nearest(const Rect& rect);
    Rect toRect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    // Widened before multiplying, so the product of two large sides does not overflow an int.
    std::int64_t area() const { return std::int64_t{width} * height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    // Rectangles that do not meet give a negative side: x 0 and width 4 against x 6 and width 4
    // gives left 6 and width 4 - 6 = -2. Such results become the default rectangle, so every empty
    // overlap compares equal.
    PixelRect intersected(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const PixelRect overlap{left, top, std::min(right(), other.right()) - left,
                                std::min(bottom(), other.bottom()) - top};
        return overlap.isEmpty() ? PixelRect{} : overlap;
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    PixelRect united(const PixelRect& other) const { return around(toRect().united(other.toRect())); }
    PixelRect inflated(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory: premultiplied 0xAARRGGBB, row after row without padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static Image transparent(int width, int height) {
        // Without an area both sides become 0, even if one of them was positive.
        if (width <= 0 || height <= 0) return {};
        return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    }

    PixelRect rect() const { return {0, 0, width, height}; }
    // The row is not checked: `y` has to lie within the height.
    std::uint32_t* row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
    Color colorAt(int x, int y) const;
    std::vector<std::uint8_t> encodePng() const;
    bool operator==(const Image&) const = default;
};

}  // namespace engine
