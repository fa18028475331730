#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/TextStyle.h"

namespace engine {

/// How the text from byte `start` up to the next span differs from the field's style.
struct TextSpan {
    std::size_t start = 0;
    std::optional<double> size;
    std::optional<Color> color;
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

/// Everything that decides how a text looks.
struct TextContent {
    Rect box;
    TextStyle style;
    std::string text;
    /// In order, the first at byte 0; none for plain text.
    std::vector<TextSpan> spans;
    /// Whether a caret follows the last character.
    bool caret = false;
};

}  // namespace engine
