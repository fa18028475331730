#pragma once

#include "engine/Geometry.h"
#include "game/ButtonCode.h"
#include "game/MyMove.h"
#include "game/StageInfo.h"

namespace shell {
class Main;
}
namespace stage {
class STAGE_BASE;
}

namespace game {

/// Moves a stage of several screens under the game screen, and keeps the arrows and the start button.
class Scroller {
public:
    /// `stage` has been started. It is told its screen and moved there along its scroll axis only, since it may have
    /// chosen a place of its own.
    Scroller(shell::Main& main, engine::Clip& screen, stage::STAGE_BASE& stage, const StageInfo& info,
             const ButtonRegistrar& addButton);

    bool isScrolling() const { return move_.isMoving(); }
    /// Begins a scroll of one screen towards `arrow`, if there is a screen.
    void scroll(ButtonCode arrow);
    /// One frame of a running scroll.
    void advance();
    /// Takes the stage's arrow flags, and answers its scroll request or else `pressed`.
    ButtonCode takeRequests(ButtonCode pressed);
    /// Follows what the stage's frame has done.
    void followStage();
    void hideControls();

private:
    void setUpControls(const ButtonRegistrar& addButton);
    void shiftIntoSafeArea();
    static int startScreen(shell::Main& main, const StageInfo& info);
    engine::Point positionOf(int screenNo) const;
    void restoreControls();
    void takeArrowFlags();

    stage::STAGE_BASE& stage_;
    const std::string tag_;
    engine::Clip &rightBtn_, &leftBtn_, &upBtn_, &downBtn_, &startBtn_;
    const int screenCount_;
    const int startButtonScreen_;
    const bool hasSideArrows_;
    const bool isVertical_;
    const bool hasStartButton_;
    int screenNo_;
    MyMove move_;
};

}  // namespace game
