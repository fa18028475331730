#pragma once

namespace engine {
class Clip;
}
namespace shell {
class Main;
}

namespace game {

/// Sets up the game screen's two buttons that clear a stage without playing it. They show only with `TEST_DEBUG`.
void setUpDeveloperButtons(shell::Main& main, engine::Clip& screen, int stageNo);

}  // namespace game
