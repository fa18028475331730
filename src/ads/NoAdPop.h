#pragma once

#include "shell/BasePop.h"

namespace ads {

/// The notice that no video could be played.
class NoAdPop : public shell::BasePop {
public:
    NoAdPop();

    void _open();
    /// Closes the notice once its button has been pressed.
    void _loop();
};

}  // namespace ads
