#pragma once

#include <memory>
#include <string_view>

#include "engine/render/TextContent.h"

struct cairo_path;

namespace engine {

/// Text turned into outlines, which any thread may paint without the font.
struct TextLayout {
    /// Letters of one look on one line, before `toField` applies.
    struct Run {
        std::shared_ptr<const cairo_path> path;
        Color color;
        /// How far synthetic bold thickens the letters on each side.
        double boldReach = 0;
    };

    std::vector<Run> runs;
    /// Shrinks the runs and moves them to their place in the field.
    Matrix toField;
    /// The box around the lines, and that around all the paint, in the field's coordinates.
    Rect block;
    Rect ink;
};

/// Breaks, aligns and shrinks a text. May be called from any thread.
TextLayout typeset(const TextContent& content);

/// The characters of `text` that the font lacks, each once.
std::string missingCharacters(std::string_view text);

}  // namespace engine
