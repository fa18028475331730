#pragma once

#include <functional>
#include <string_view>

#include "engine/display/Clip.h"

namespace engine {
class Runtime;
}

namespace route {

inline constexpr engine::Rect SCREEN{0, 0, 640, 1120};

/// Visits the clips below `root`, breadth first, and answers the first for which `isWanted` holds, or null.
engine::Clip* findClip(const engine::Container& root, const std::function<bool(engine::Clip&)>& isWanted);

/// The clip at `path`, each of whose names is looked for breadth first below the one before; or null.
engine::Clip* findPath(const engine::Container& root, std::string_view path);

/// Why `target` takes no tap.
std::string whyNotTappable(const engine::Runtime& runtime, const engine::Container& target);

}  // namespace route
