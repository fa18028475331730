#pragma once

#include "game/pop/GamePop.h"

namespace game {

/// Asks whether the player will watch a video to unlock a hint.
class KaihoPop : public GamePop {
public:
    KaihoPop();

    void _open();
    void _loop();
    /// Switches both buttons, which stay off while a video is awaited.
    void changeAdBtnEnabled(bool enabled);

    /// 1 after a press of the video button; the owner clears it.
    int adFlg = 0;
};

}  // namespace game
