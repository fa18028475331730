/*
 * Picks colours for SVG classes from a palette and writes them as CSS rules. A name without an
 * entry of its own can still get a colour, computed from its base by suffix, so `recolor` only has
 * to drop the old tones for new ones to follow from the changed base.
 */
#include "engine/art/Palette.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/art/Node.h"

namespace engine {

namespace {

constexpr std::string_view SHADE = "-shade";
constexpr std::string_view LIGHT = "-light";
constexpr std::string_view LINE = "-line";

std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

/// Darker and a little richer, leaning to plum as the shadows of the hand-painted art do.
Color shadeOf(Color color) {
    // The more a channel falls short of 255, the more it loses, and green keeps least: a grey of
    // 128 becomes 106, 100, 105.
    const auto deepen = [](double value, double keep) { return channel(value * keep * (0.82 + 0.18 * value / 255)); };
    return {deepen(color.red, 0.91), deepen(color.green, 0.86), deepen(color.blue, 0.9), color.alpha};
}

Color lightOf(Color color) {
    const auto lift = [](double value) { return channel(value + (255 - value) * 0.45); };
    return {lift(color.red), lift(color.green), lift(color.blue), color.alpha};
}

std::optional<Color> colorOf(const Palette& palette, const std::string& name) {
    // An entry of its own goes before a computed tone.
    if (const auto found = palette.find(name); found != palette.end()) return found->second;
    for (const auto& [suffix, tone] : {std::pair{SHADE, &shadeOf}, std::pair{LIGHT, &lightOf}}) {
        if (!name.ends_with(suffix)) continue;
        const auto base = palette.find(name.substr(0, name.size() - suffix.size()));
        if (base != palette.end()) return tone(base->second);
    }
    return std::nullopt;
}

}  // namespace

Palette readPalette(const Node& node) {
    Palette palette;
    for (const auto& [name, value] : node.entries())
        palette[name.text()] = value.color();
    return palette;
}

void recolor(Palette& palette, const Palette& changes) {
    // Erasing ends before anything is written, so a shade or light among `changes` itself
    // survives.
    for (const auto& [name, color] : changes) {
        palette.erase(name + std::string(SHADE));
        palette.erase(name + std::string(LIGHT));
    }
    for (const auto& [name, color] : changes)
        palette[name] = color;
}

std::string styleSheet(const Palette& palette, const std::set<std::string>& classes) {
    std::string rules;
    for (const std::string& name : classes) {
        // The suffix goes before the lookup, so "sea-shade-line" strokes with the shade of "sea".
        const bool isLine = name.ends_with(LINE);
        const auto color = colorOf(palette, isLine ? name.substr(0, name.size() - LINE.size()) : name);
        if (!color) continue;
        rules += fmt::format(".{}{{{}:rgba({},{},{},{:.3f})}}", name, isLine ? "stroke" : "fill", color->red,
                             color->green, color->blue, color->alpha / 255.0);
    }
    return rules;
}

}  // namespace engine
