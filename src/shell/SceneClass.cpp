#include "shell/SceneClass.h"

#include <map>

namespace shell {

namespace {

std::map<SceneId, SceneFactory>& definitions() {
    // Being local, the map is built on first use, so static SceneClass objects can register
    // whatever the initialisation order.
    static std::map<SceneId, SceneFactory> factories;
    return factories;
}

}  // namespace

void defineSceneClass(SceneId id, SceneFactory factory) {
    definitions()[id] = std::move(factory);
}

SceneFactory findSceneClass(SceneId id) {
    const auto found = definitions().find(id);
    return found == definitions().end() ? nullptr : found->second;
}

}  // namespace shell
