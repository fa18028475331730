#pragma once

#include <cstdint>
#include <optional>

#include "shell/SceneId.h"

namespace progress {
class Pro;
}

/// When a scene change may carry an interstitial.
namespace shell::InterAdRules {

/// Whether a player this far into the game may meet one between these two scenes at all.
bool allowsChange(const progress::Pro& pro, std::optional<SceneId> from, SceneId to);

/// The seconds that must lie between two interstitials. A clear shortens the gap once: asking uses that up.
std::int64_t takeRequiredGapSec(progress::Pro& pro);

}  // namespace shell::InterAdRules
