#pragma once

#include "engine/Color.h"
#include "engine/render/Visual.h"

namespace engine {

/// A filled and outlined rectangle, rounded rectangle or ellipse.
struct Figure {
    Rect box;
    Color fill = TRANSPARENT;
    double cornerRadius = 0;
    /// The ellipse inside `box` instead of the box.
    bool ellipse = false;
    double lineWidth = 0;
    Color lineColor;
};

VisualPtr makeVisual(const Figure& figure);

}  // namespace engine
