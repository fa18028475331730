#pragma once

#include "engine/Color.h"

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    double size = 28;
    Color color = Color::rgb(0x4A2C2A);
    bool bold = false;
    TextAlign align = TextAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    /// The distance between lines, as a multiple of `size`.
    double lineHeight = 1.3;
    double letterSpacing = 0;
    /// How far the outline reaches out from the letters; 0 for none.
    double outlineWidth = 0;
    Color outlineColor = Color::rgb(0xFFFFFF);
    /// Breaks lines at the width of the box.
    bool wrap = false;
    /// Makes a text that is too large for its box smaller until it fits.
    bool shrinkToFit = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
