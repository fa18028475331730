#pragma once

#include <string>

#include "shell/BasePop.h"
#include "shell/ButtonManager.h"

namespace game {

/// What the pop-ups of the game screen share: buttons that leave a code in `btnFlg`, and the ways out of a stage.
class GamePop : public shell::BasePop {
protected:
    enum class Exit { RETRY, STAGE_SELECT };

    /// The sound of a button whose action plays its own.
    static constexpr const char* SILENT = "";

    using BasePop::BasePop;

    /// Starts the scene change, after which nothing in the pop-up takes taps. `from` tells the ads where it began.
    void leaveStage(Exit exit, std::string from);
};

}  // namespace game
