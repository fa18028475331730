#pragma once

#include "shell/BasePop.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace ads {

/// Says, once, that the game carries ads. It needs no polling: its button closes it.
class AboutAdPop final : public shell::BasePop {
public:
    AboutAdPop() : BasePop("AboutAdPop", shell::SLOW_POP_FRAMES) {
        addCloseButton(
            clip("_dialogMC._closeBtn"), [this] { closeCommon(); }, shell::ButtonManager::PRESS_SCALE);
    }

    void _open() {
        openCommon();
        main->soundMaster->playSE("SE_BUTTON");
    }
};

}  // namespace ads
