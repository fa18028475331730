/*
 * Slides the stage so that one of its screens lies in view, and shows the controls that fit that
 * screen. A scroll tells the stage its new number at once and hides the controls; `advance` then
 * moves it frame by frame and restores them on arrival. The stage steers through flags, which are
 * cleared as they are read, and through its own screen number, which replaces the one kept here.
 */
#include "game/Scroller.h"

#include <array>
#include <utility>

#include "progress/Pro.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "stage/STAGE_BASE.h"
#include "tarnkit/utility/Device.h"

namespace game {
namespace {

using stage::STAGE_BASE;

/// The part of a scroll's remaining distance that is left after each frame.
constexpr double SCROLL_SPEED = 0.6;
// Indexed by the screen number less one, so screen 3 lies at -1280. `positionOf` reads it with
// `at`, which throws for a fourth screen.
constexpr std::array<double, 3> SCREEN_X{0, -640, -1280};
constexpr std::array<double, 3> SCREEN_Y{0, -1120, -2840};
constexpr double SANTA_SECOND_X = -880;
constexpr double DOLL_SECOND_Y = -1420;
/// The step in which the bear's stage opens the way to its third screen.
constexpr int BEAR_STEP_WAY_OPEN = 101;

struct CheckpointScreen {
    std::string_view tag;
    int checkpoint;
    int screenNo;
};
// Read on a retry only: "BEAR" with `GameStepFlg` at 1 starts on screen 3, while a pair not listed
// falls back on the retry table.
constexpr CheckpointScreen CHECKPOINT_SCREENS[]{{"SOKUTEI", 1, 1}, {"SANTA", 2, 1}, {"BEAR", 1, 3}};

constexpr std::pair<std::string_view, int> START_BUTTON_FRAMES[]{{"SANTA", 3}, {"OTSUKAI", 4}, {"CAFE", 5}};

int startButtonFrame(std::string_view tag) {
    for (const auto& [owner, frame] : START_BUTTON_FRAMES) {
        if (owner == tag) return frame;
    }
    return 1;
}

void takeArrowFlag(engine::Clip& arrow, bool& off, bool& on) {
    // Off is handled before on, so an arrow with both flags set ends up shown.
    if (std::exchange(off, false)) arrow.hide();
    if (std::exchange(on, false)) arrow.show();
}

void moveDown(engine::Clip& control, double distance) {
    control.setY(control.y() + distance);
}

}  // namespace

Scroller::Scroller(shell::Main& main, engine::Clip& screen, STAGE_BASE& stage, const StageInfo& info,
                   const ButtonRegistrar& addButton)
    : stage_(stage),
      tag_(info.tag),
      rightBtn_(screen.clip("rightBtn")),
      leftBtn_(screen.clip("leftBtn")),
      upBtn_(screen.clip("upBtn")),
      downBtn_(screen.clip("downBtn")),
      startBtn_(screen.clip("startBtn")),
      screenCount_(main.tables->getStageTile(info.number)),
      startButtonScreen_(main.tables->getStageTileRetry(info.number)),
      hasSideArrows_(main.tables->getStageIsMoveBtn(info.number) == 1),
      isVertical_(main.tables->getStageIsUpDownBtn(info.number) > 0),
      hasStartButton_(main.tables->getStageIsStartBtn(info.number) > 0),
      screenNo_(startScreen(main, info)) {
    // Has to run before the flags are taken, because it hides all controls and then shows the side
    // arrows whatever the stage wants.
    setUpControls(addButton);
    // The stage's set-up has already said which arrows it wants: the first frame drawn shows those.
    takeArrowFlags();
    shiftIntoSafeArea();
    stage_.setTileNo(screenNo_);
    if (screenCount_ <= 1) return;
    const engine::Point position = positionOf(screenNo_);
    isVertical_ ? stage_.setY(position.y) : stage_.setX(position.x);
}

int Scroller::startScreen(shell::Main& main, const StageInfo& info) {
    if (!info.isRetry) return main.tables->getStageTileStandard(info.number);
    for (const auto& [tag, checkpoint, screenNo] : CHECKPOINT_SCREENS) {
        if (tag == info.tag && checkpoint == main.pro->GameStepFlg) return screenNo;
    }
    return main.tables->getStageTileRetry(info.number);
}

void Scroller::setUpControls(const ButtonRegistrar& addButton) {
    hideControls();
    constexpr const char* ARROW_SOUND = shell::ButtonManager::DEFAULT_SOUND;
    if (hasSideArrows_) {
        addButton(rightBtn_, ButtonCode::RIGHT, ARROW_SOUND);
        addButton(leftBtn_, ButtonCode::LEFT, ARROW_SOUND);
        rightBtn_.show();
        leftBtn_.show();
    }
    // Unlike the side arrows, these are registered but stay hidden until a stage flag or the end
    // of a scroll shows them.
    if (isVertical_) {
        addButton(downBtn_, ButtonCode::DOWN, ARROW_SOUND);
        addButton(upBtn_, ButtonCode::UP, ARROW_SOUND);
    }
    if (hasStartButton_) {
        startBtn_.gotoAndStop(startButtonFrame(tag_));
        addButton(startBtn_, ButtonCode::START, "SE_START_BTN");
        stage_.setStartBtn(startBtn_);
        startBtn_.setVisible(!stage_.getNoStartBtnFlg());
    }
}

// Some stages have things to tap where a control would land, so there it stays put.
void Scroller::shiftIntoSafeArea() {
    const auto& display = tarnkit::Device::display();
    moveDown(upBtn_, -display.adjustTop());
    moveDown(downBtn_, display.adjustBottom());
    if (tag_ != "BEAR") {
        moveDown(leftBtn_, display.adjustBottom());
        moveDown(rightBtn_, display.adjustBottom());
    }
    if (tag_ != "OTSUKAI" && tag_ != "IRUKA") moveDown(startBtn_, display.adjustBottom());
}

engine::Point Scroller::positionOf(int screenNo) const {
    // The second screen of "DOLL" gives y = -1420 instead of -1120; the x of "SANTA" below is
    // replaced in the same way.
    if (isVertical_) return {0, tag_ == "DOLL" && screenNo == 2 ? DOLL_SECOND_Y : SCREEN_Y.at(screenNo - 1)};
    return {tag_ == "SANTA" && screenNo == 2 ? SANTA_SECOND_X : SCREEN_X.at(screenNo - 1), 0};
}

void Scroller::scroll(ButtonCode arrow) {
    // Every code but RIGHT and DOWN counts as a step back, so only arrow codes belong here. LEFT
    // on screen 1 gives 0 and is dropped.
    const int target = screenNo_ + (arrow == ButtonCode::RIGHT || arrow == ButtonCode::DOWN ? 1 : -1);
    if (target < 1 || target > screenCount_) return;
    // `moveSet` starts from the object's present position, so the stage is first put exactly on
    // its screen. Otherwise an offset on the other axis would make the scroll slant.
    stage_.setPosition(positionOf(screenNo_));
    const engine::Point end = positionOf(target);
    move_.moveSet(stage_, end.x, end.y, SCROLL_SPEED);
    screenNo_ = target;
    stage_.changeTileMoveFlg(true);
    stage_.setTileNo(screenNo_);
    hideControls();
}

void Scroller::advance() {
    if (!isScrolling()) return;
    move_.play_loop();
    // Passed only on the frame that ended the move, so the controls are restored once for each
    // scroll.
    if (isScrolling()) return;
    restoreControls();
    stage_.changeTileMoveFlg(false);
}

void Scroller::restoreControls() {
    if (stage_._step != STAGE_BASE::STEP_GAME && stage_._step != STAGE_BASE::STEP_STOP) return;
    // The button is only ever shown here. `scroll` has hidden it already, so other screens go
    // without it.
    if (hasStartButton_ && screenNo_ == startButtonScreen_ && !stage_.getNoStartBtnFlg()) startBtn_.show();
    const bool canGoBack = screenNo_ > 1;
    const bool canGoOn = screenNo_ < screenCount_;
    leftBtn_.setVisible(hasSideArrows_ && canGoBack);
    rightBtn_.setVisible(hasSideArrows_ && canGoOn);
    upBtn_.setVisible(isVertical_ && canGoBack);
    downBtn_.setVisible(isVertical_ && canGoOn);
}

ButtonCode Scroller::takeRequests(ButtonCode pressed) {
    // A request of the stage replaces the player's press, and left wins if both flags are set.
    if (std::exchange(stage_.rightMoveFlg, false)) pressed = ButtonCode::RIGHT;
    if (std::exchange(stage_.leftMoveFlg, false)) pressed = ButtonCode::LEFT;
    takeArrowFlags();
    return pressed;
}

void Scroller::takeArrowFlags() {
    takeArrowFlag(rightBtn_, stage_.rightBtnOffFlg, stage_.rightBtnOnFlg);
    takeArrowFlag(leftBtn_, stage_.leftBtnOffFlg, stage_.leftBtnOnFlg);
    takeArrowFlag(downBtn_, stage_.downBtnOffFlg, stage_.downBtnOnFlg);
    takeArrowFlag(upBtn_, stage_.upBtnOffFlg, stage_.upBtnOnFlg);
}

void Scroller::followStage() {
    if (tag_ == "BEAR" && stage_._step == BEAR_STEP_WAY_OPEN) {
        leftBtn_.show();
        rightBtn_.show();
    }
    // The stage has the last word on its screen, so the next scroll counts from the number it
    // answers.
    screenNo_ = stage_.setTileNoThis();
    if (stage_.isInEnding()) hideControls();
}

void Scroller::hideControls() {
    for (engine::Clip* control : {&rightBtn_, &leftBtn_, &upBtn_, &downBtn_, &startBtn_}) {
        control->hide();
    }
}

}  // namespace game
