#pragma once

#include "shell/BasePop.h"

namespace menu {

/// Invites the player to add the app's account as a friend in the messaging app.
class LineAtPop : public shell::BasePop {
public:
    LineAtPop();

    void _open();
    /// Acts on the button pressed. True while the pop-up stands open.
    bool _loop();
};

}  // namespace menu
