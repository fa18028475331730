#pragma once

#include "game/pop/GamePop.h"

namespace game {

/// The menu over a paused stage: hints, retry, stage select, sharing and the stage's sticker box.
class MenuPop : public GamePop {
public:
    /// What the menu leaves in `openFlg` for the game screen to open above it.
    enum Request { OPEN_HINT = 1, OPEN_STAGE_SHARE = 2, OPEN_MISSING_STICKERS = 3 };

    MenuPop();

    void _open();
    /// Acts on the button pressed. True while the menu stands open.
    bool _loop();
};

}  // namespace game
