#pragma once

#include "engine/art/Node.h"
#include "engine/art/Rig.h"

namespace engine {

/// Whether a definition describes a rig rather than a symbol.
bool isRig(const Node& definition);

/// Reads a rig whose templates have been expanded.
Rig readRig(const Node& definition, std::string name);

/// Adds `key: value` to `preset` if the key is a variable, bone or limb of `rig`, or "palette"; else answers false.
/// `sceneToRig` places targets that are given in the scene, where there is one.
bool readPresetEntry(const Rig& rig, const Node& key, const Node& value, Preset& preset,
                     const std::optional<Matrix>& sceneToRig = std::nullopt);

/// The names in `names`, each of which must be in `table`; "none" stands for no name.
template <class T>
std::vector<std::string> readNames(const Node& names, const Rig::Named<T>& table, const std::string& kind) {
    std::vector<std::string> result;
    for (const Node& name : names.items()) {
        if (name.text() == "none") continue;
        if (!table.contains(name.text())) name.fail("this rig has no " + kind + " \"" + name.text() + "\"");
        result.push_back(name.text());
    }
    return result;
}

}  // namespace engine
