#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    static constexpr Color rgb(std::uint32_t value) { return argb(0xFF000000 | value); }
    static constexpr Color argb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 24)};
    }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    bool operator==(const Color&) const = default;
};

inline constexpr Color TRANSPARENT{0, 0, 0, 0};

/// Each channel becomes channel x multiplier + offset, on the scale 0 to 255. Opacity is the object's `alpha`.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// Moves every colour the fraction `amount` of the way to `color`.
    static ColorTransform tint(Color color, double amount);

    Color apply(Color color) const;

    /// `outer * inner` applies `inner` first.
    friend ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner);
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace engine
