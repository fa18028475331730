#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Clip.h"

namespace stage {

using engine::Clip;

using Action = std::function<void()>;
using Condition = std::function<bool()>;
/// Written as `{normal_ojo, normal_blue}`.
using Clips = std::vector<std::reference_wrapper<Clip>>;
using Names = std::vector<std::string>;

/// Runs an action that may have been left empty.
inline void runIfSet(const Action& action) {
    if (action) action();
}

}  // namespace stage
