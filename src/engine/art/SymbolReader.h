#pragma once

#include "engine/art/Symbol.h"

namespace engine {

class Loader;

/// Reads a symbol whose templates have been expanded.
std::shared_ptr<const Symbol> readSymbol(Loader& loader, const Node& definition, std::string name);
/// Reads the timeline that a placement writes on the spot.
std::shared_ptr<const Symbol> readInlineSymbol(Loader& loader, const Node& placement);
/// Reads a group, whose timeline is its parent's `length` frames.
std::shared_ptr<const Symbol> readGroup(Loader& loader, const Node& placements, int length);

}  // namespace engine
