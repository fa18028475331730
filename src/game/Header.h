#pragma once

#include "game/ButtonCode.h"
#include "game/StageInfo.h"

namespace shell {
class Main;
}

namespace game {

/// The band at the top of the game screen: the stage's name, its sticker box, and the sound and menu buttons.
class Header {
public:
    Header(shell::Main& main, engine::Clip& headerPop, const StageInfo& info, const ButtonRegistrar& addButton);

    void slideIn();
    /// Once; the header then takes no more taps.
    void slideOut();
    void toggleSound();
    void showSoundSwitch();

private:
    shell::Main& main_;
    engine::Clip& headerPop_;
    engine::Clip& soundBtn_;
    bool isOut_ = false;
};

}  // namespace game
