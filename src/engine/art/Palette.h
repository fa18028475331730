#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Color.h"

namespace engine {

class Node;

/// Colours by the SVG class that they refill.
using Palette = std::map<std::string, Color>;

Palette readPalette(const Node& node);
/// Puts `changes` over `palette`. A changed colour takes its hand-picked shade and light with it.
void recolor(Palette& palette, const Palette& changes);
/// The style sheet that gives those of `classes` that the palette knows their colours.
std::string styleSheet(const Palette& palette, const std::set<std::string>& classes);

}  // namespace engine
