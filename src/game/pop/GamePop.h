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

    void addButton(engine::Container& button, int code, const char* sound = shell::ButtonManager::DEFAULT_SOUND);
    /// Registers `_dialogMC._closeBtn`.
    void addCloseButton(int code);
    using BasePop::addCloseButton;

    /// Starts the scene change, after which nothing in the pop-up takes taps. `from` tells the ads where it began.
    void leaveStage(Exit exit, std::string from);
};

}  // namespace game
