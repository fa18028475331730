#pragma once

#include <functional>
#include <string>

namespace engine {
class Clip;
}

namespace game {

/// The game screen's buttons. A press only leaves its code, on which the next frame acts.
enum class ButtonCode { NONE, MENU, RIGHT, LEFT, SOUND, CAMERA, START, DOWN, UP };

/// Makes a clip the button of a code. `sound` plays on the release.
using ButtonRegistrar = std::function<void(engine::Clip& button, ButtonCode code, const std::string& sound)>;

}  // namespace game
