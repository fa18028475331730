#pragma once

#include "shell/BasePop.h"

namespace game {

/// Lists the hints of the stage being played. They unlock in order, each for one rewarded video.
class HintPop : public shell::BasePop {
public:
    HintPop();

    void _open();
    /// Acts on the button pressed. True from the end of the opening until the close press.
    bool _loop();
    void _remove() override;
};

}  // namespace game
