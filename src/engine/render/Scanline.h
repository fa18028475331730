#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Image.h"

/// The inner loops of compositing, on one row of premultiplied pixels.
///
/// They are our own because a pixel's value must not depend on which rectangle is being repainted. Cairo rounds a
/// transform anew for each rectangle, so its patches show against the rest of the frame.
namespace engine::scanline {

/// Texel coordinates are fixed-point numbers with this many binary places.
constexpr int FRACTION_BITS = 16;
constexpr std::int64_t ONE = 1 << FRACTION_BITS;

struct TexelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    TexelPoint advanced(TexelPoint step, std::int64_t times) const { return {x + step.x * times, y + step.y * times}; }
    bool operator==(const TexelPoint&) const = default;
};

/// Fills `target` by bilinear filtering at `start`, `start + step` and so on, where whole numbers are texel centres.
/// Every point must have a texel on each side.
void sample(std::span<std::uint32_t> target, const Image& source, TexelPoint start, TexelPoint step);
/// Lays `source` over `target` at `opacity`, 0 to 255.
void blend(std::span<std::uint32_t> target, const std::uint32_t* source, std::uint32_t opacity);
/// Lays one colour over `target`.
void fill(std::span<std::uint32_t> target, std::uint32_t color);

}  // namespace engine::scanline
