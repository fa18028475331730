/*
 * Parses hash-prefixed hex text into colours, and recolours them with per-channel linear
 * transforms: tint builds one, the product folds two into one, and apply is where results are
 * clamped and rounded to bytes.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    // Stopping short of the end means a stray character, so "#12g" is refused, as is a number
    // beyond 32 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits to one per byte, then doubles each: "#f80" gives 0x0F0800, and
        // times 0x11 that is 0xFF8800.
        case 3: return rgb(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6: return rgb(value);
        case 8: return argb(value << 24 | value >> 8);
        default: return std::nullopt;
    }
}

ColorTransform ColorTransform::tint(Color color, double amount) {
    const double kept = 1 - amount;
    return {kept, kept, kept, color.red * amount, color.green * amount, color.blue * amount};
}

Color ColorTransform::apply(Color color) const {
    const auto channel = [](double value) {
        // Adding 0.5 before the truncation rounds to nearest; 255 becomes 255.5 and still fits.
        return static_cast<std::uint8_t>(std::min(255.0, std::max(0.0, value)) + 0.5);
    };
    return {channel(color.red * redMultiplier + redOffset), channel(color.green * greenMultiplier + greenOffset),
            channel(color.blue * blueMultiplier + blueOffset), color.alpha};
}

ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner) {
    return {outer.redMultiplier * inner.redMultiplier,
            outer.greenMultiplier * inner.greenMultiplier,
            outer.blueMultiplier * inner.blueMultiplier,
            outer.redMultiplier * inner.redOffset + outer.redOffset,
            outer.greenMultiplier * inner.greenOffset + outer.greenOffset,
            outer.blueMultiplier * inner.blueOffset + outer.blueOffset};
}

}  // namespace engine
