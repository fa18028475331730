#include "engine/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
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

ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner) {
    return {outer.redMultiplier * inner.redMultiplier,
            outer.greenMultiplier * inner.greenMultiplier,
            outer.blueMultiplier * inner.blueMultiplier,
            outer.redMultiplier * inner.redOffset + outer.redOffset,
            outer.greenMultiplier * inner.greenOffset + outer.greenOffset,
            outer.blueMultiplier * inner.blueOffset + outer.blueOffset};
}

}  // namespace engine
