/*
 * Scales and blends four channels at once with plain integer arithmetic.
 */
#pragma once

#include <cstdint>

#include "engine/Color.h"

/// Arithmetic on premultiplied 0xAARRGGBB.
namespace engine::pixel {

constexpr std::uint32_t OPAQUE = 255;

constexpr std::uint32_t alphaOf(std::uint32_t value) {
    return value >> 24;
}

/// Every channel times `amount` / 255, rounded.
constexpr std::uint32_t scaled(std::uint32_t value, std::uint32_t amount) {
    constexpr std::uint32_t ALTERNATE = 0x00FF00FF;
    const auto scalePair = [amount](std::uint32_t pair) {
        // Two channels sit 16 bits apart, and 255 * 255 + 128 = 65153 still fits in 16 bits, so
        // neither spills into the other. Adding the high byte back replaces a division by 255: 255
        // at amount 128 gives 32768, then 32896, then 128.
        const std::uint32_t product = (pair & ALTERNATE) * amount + 0x00800080;
        return (product + (product >> 8 & ALTERNATE)) >> 8 & ALTERNATE;
    };
    return scalePair(value) | scalePair(value >> 8) << 8;
}

// The sum cannot carry between channels as long as no channel of `top` exceeds its alpha, which
// premultiplied colours guarantee.
constexpr std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    return top + scaled(bottom, OPAQUE - alphaOf(top));
}

constexpr std::uint32_t from(Color color) {
    return scaled(OPAQUE << 24 | color.red << 16 | color.green << 8 | color.blue, color.alpha);
}

}  // namespace engine::pixel
