#pragma once

#include <functional>
#include <memory>

#include "shell/SceneId.h"

namespace shell {

class Scene;

using SceneFactory = std::function<std::shared_ptr<Scene>()>;

void defineSceneClass(SceneId id, SceneFactory factory);
/// Empty when no class has been defined for `id`.
SceneFactory findSceneClass(SceneId id);

/// Says which class an id stands for. Define one beside the class:
///
///     const shell::SceneClass<TitleScene> sceneClass{shell::SceneId::TITLE};
template <class T>
struct SceneClass {
    explicit SceneClass(SceneId id) {
        defineSceneClass(id, [] { return std::make_shared<T>(); });
    }
};

}  // namespace shell
