/*
 * Holds the rules by which a rig's presets, name patterns and layer conditions work. Presets are
 * combined in two ways: `merge` lets the later one replace the earlier, while `stanceOf` adds
 * their bones up. Patterns and layers read the current variables to decide which drawing is meant
 * and whether it shows.
 */
#include "engine/art/Rig.h"

#include <algorithm>

namespace engine {

void Preset::merge(const Preset& other, const Skeleton& skeleton) {
    for (const auto& [bone, pose] : other.bones) {
        bones[bone] = pose;
        // A turned bone, or one put back to its plain pose, takes its limb away from an earlier
        // reach; a bone that changes in other ways leaves the reach alone. The other preset's
        // reaches are added afterwards, so they survive its own bones.
        if (pose.turn == 0 && pose != BonePose{}) continue;
        std::erase_if(reaches, [&, bone = bone](const auto& reach) {
            const Skeleton::Limb& limb = skeleton.limbs[reach.first];
            return limb.upper == bone || limb.lower == bone;
        });
    }
    for (const auto& [limb, reach] : other.reaches)
        reaches[limb] = reach;
    for (const auto& [variable, value] : other.variables)
        variables[variable] = value;
    recolor(palette, other.palette);
}

// The text "eyes_" and a variable set to "shut" give "eyes_shut". A single "none" means that there
// is no name at all.
std::optional<std::string> Rig::Pattern::fill(const Variables& values) const {
    std::string filled;
    for (const Piece& piece : pieces) {
        filled += piece.text;
        if (!piece.variable) continue;
        if (values[*piece.variable] == "none") return std::nullopt;
        filled += values[*piece.variable];
    }
    return filled;
}

bool Rig::Pattern::mentions(int variable) const {
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.variable == variable; });
}

// The conditions of a case must all hold, but one case is enough. Without any `when` the layer
// shows, unless an `unless` case holds.
bool Rig::Layer::isShown(const Variables& values) const {
    const auto holds = [&](const Case& conditions) {
        return std::ranges::all_of(conditions, [&](const Condition& condition) {
            return std::ranges::count(condition.values, values[condition.variable]) > 0;
        });
    };
    return (when.empty() || std::ranges::any_of(when, holds)) && std::ranges::none_of(unless, holds);
}

// Asks only whether a condition names the value, not whether the whole case holds.
bool Rig::Layer::tests(int variable, const std::string& value) const {
    const auto names = [&](const Case& conditions) {
        return std::ranges::any_of(conditions, [&](const Condition& condition) {
            return condition.variable == variable && std::ranges::count(condition.values, value) > 0;
        });
    };
    return std::ranges::any_of(when, names) || std::ranges::any_of(unless, names);
}

std::optional<int> Rig::findVariable(std::string_view variable) const {
    const auto found = std::ranges::find(variableNames, variable);
    return found == variableNames.end() ? std::nullopt : std::optional<int>(found - variableNames.begin());
}

std::string_view Rig::viewOf(const Variables& values) const {
    const auto view = findVariable("view");
    // The result points into `values`, which must outlive it.
    return view ? std::string_view(values[*view]) : "";
}

Stance Rig::stanceOf(const std::vector<const Preset*>& presets, const Stance& previous) const {
    Stance stance(skeleton.bones.size());
    std::map<int, Reach> reaches;
    for (const Preset* preset : presets) {
        for (const auto& [bone, pose] : preset->bones)
            stance[bone] = stance[bone].plus(pose);
        for (const auto& [limb, reach] : preset->reaches)
            reaches[limb] = reach;
    }
    // Limbs are solved only after all bones are added up, so the outcome does not depend on which
    // preset asked for the reach. For one limb, the last preset's reach counts.
    for (const auto& [limb, reach] : reaches)
        skeleton.solve(stance, skeleton.limbs[limb], reach, previous);
    return stance;
}

}  // namespace engine
