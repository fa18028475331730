#pragma once

#include <string>

#include "shell/BasePop.h"

namespace game {

/// What the player sees when a stage has ended. It opens once and never closes: it leaves with the game screen.
class ResultPop : public shell::BasePop {
public:
    /// What the result leaves in `openFlg` for the game screen to open above it. For the share pop-up of a sticker
    /// that is `OPEN_STICKER_SHARE` plus the sticker's number.
    enum Request { OPEN_HINT = 1, OPEN_STAGE_SHARE = 2, OPEN_STICKER_SHARE = 100 };

    ResultPop();

    /// Builds the panel for an end tag such as "CLEAR1" or "BAD2". `variant` picks among a bad ending's pictures.
    void _set(const std::string& endTag, int variant);
    void _open();
    void _loop();
    /// Brings the rectangle ad back: the close callback of every pop-up that opens over the result.
    void closeCallBack();
    void _remove() override;

    /// 1 from the moment the result is opened.
    int resultStartFlg = 0;
};

}  // namespace game
