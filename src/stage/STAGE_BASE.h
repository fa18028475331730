#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "game/FadeMng.h"
#include "stage/ClipPause.h"
#include "stage/LabelCues.h"
#include "stage/Types.h"

namespace game {
class ItemMC;
}
namespace shell {
class Main;
}
namespace tarnkit {
class Delay;
}

namespace stage {

/// A stage as the game screen sees it: a clip that can be paused and that leaves requests in public fields, which the
/// game screen takes in its next frame. A stage never calls the game screen.
///
/// Scripts derive from `StageScript`, which builds taps, drops, openings and endings on this protocol.
class STAGE_BASE : public Clip {
public:
    static constexpr int STEP_OP = 1;            ///< The opening runs.
    static constexpr int STEP_GAME = 2;          ///< Taps and drops are taken.
    static constexpr int STEP_CLEAR = 3;         ///< The clear ending runs.
    static constexpr int STEP_BAD = 4;           ///< A bad ending runs.
    static constexpr int STEP_CLEAR_RESULT = 5;  ///< The clear's after-scene runs.
    static constexpr int STEP_BAD_RESULT = 6;    ///< A bad ending's after-scene runs.
    static constexpr int STEP_END = 7;           ///< The result is due.
    static constexpr int STEP_STOP = 8;          ///< Paused.
    static constexpr int STEP_DELAY = 1000;      ///< Waiting for `setDelay`.

    struct ItemRequest {
        int getItemNo;
        /// The item enters the bar without the item-get pop-up.
        bool itemGetPopNoFlg;
    };

    /// A child named "fade" becomes the cover of `fadeMng`.
    explicit STAGE_BASE(std::shared_ptr<const engine::Symbol> art);
    ~STAGE_BASE() override;

    /// Sets the scene up and enters the first step.
    virtual void _start() = 0;
    /// One frame: drops a tap made during a scroll and, unless paused, advances the fade and the delays.
    virtual void play_loop();
    /// Releases the stage's taps and buttons, stops its clips and cancels its delays.
    void _remove();

    /// Pauses the registered clips, the stage's own timeline, the fade, the delays and the sound effects.
    void mcAllStop();
    /// Resumes what `mcAllStop` paused and restores the step.
    void mcMove();
    bool isPaused() const { return pausedStep_.has_value(); }
    /// The item-get pop-up has closed. An override calls this first, since it resumes the stage.
    virtual void callBackItemGet(int /*itemNo*/) { mcMove(); }
    /// The menu or the camera has closed.
    void callBackClosePop() { mcMove(); }
    /// The cut-in begins to fade; the stage is still paused.
    virtual void closeStartCutIn() {}
    /// The cut-in has gone; a tap made while it ran is forgotten. An override calls this first.
    virtual void closeEndCutIn() { btnFlg = 0; }

    /// The player has let go of `item`. True uses it up, false sends it back to its slot.
    virtual bool hitCheck(const game::ItemMC& /*item*/) { return false; }
    /// The start button was pressed. True hides it and the arrows.
    virtual bool goToStartGame() { return false; }
    /// Comes after `_start`, and only in stages that have the button.
    void setStartBtn(Clip& button) { startBtn = &button; }
    bool getNoStartBtnFlg() const { return noStartBtnFlg; }

    int setTileNoThis() const { return tileNowNo; }
    /// During a scroll the screen is already the one scrolled to.
    void setTileNo(int tileNo) { tileNowNo = tileNo; }
    /// A scroll begins (true) or arrives (false). An override calls this first.
    virtual void changeTileMoveFlg(bool moving) { tileMoveFlg = moving; }

    /// Whether an ending's clip runs.
    bool isInEnding() const { return _step == STEP_CLEAR || _step == STEP_BAD; }
    /// Whether `object` is a clip that `initAnimation` registered, or lies in one.
    bool isRegistered(const engine::DisplayObject& object) const;

    /// 0 until `_start`; a stage numbers its own steps from 100.
    int _step = 0;
    /// Whether the game screen is scrolling.
    bool tilemove = false;

    /// Items on their way to the bar, first in first out.
    std::deque<ItemRequest> itemRequests;
    bool itemBoxDownFlg = false, itemBoxUpFlg = false;
    bool rightMoveFlg = false, leftMoveFlg = false;
    /// Hide or show an arrow. One that is asked both ways in one frame ends up shown.
    bool rightBtnOffFlg = false, leftBtnOffFlg = false, upBtnOffFlg = false, downBtnOffFlg = false;
    bool rightBtnOnFlg = false, leftBtnOnFlg = false, upBtnOnFlg = false, downBtnOnFlg = false;
    /// "CLEAR1" or "BAD1" to "BAD4", once the stage has ended.
    std::string endTag;
    /// The variant of the result art, 0 for none.
    int resultAnimPatern = 0;
    /// Set in `_start` by a stage that has music of its own.
    bool setBGMFlag = false;

protected:
    void gotoResult(std::string tag) { endTag = std::move(tag); }
    /// Hands an item over, with the item-get pop-up unless the opening runs.
    void getItem(int itemNo) { itemRequests.push_back({itemNo, false}); }
    void getItemWithoutPop(int itemNo) { itemRequests.push_back({itemNo, true}); }
    /// Lowers the item bar.
    void closeFooter() { itemBoxDownFlg = true; }
    /// Raises the item bar, once it holds an item.
    void showFooter();
    void gotoRightScreen() { rightMoveFlg = true; }
    void gotoLeftScreen() { leftMoveFlg = true; }
    bool isMoveTile() const { return tileMoveFlg; }

    /// Registers clips for pausing, and leaves them hidden, stopped and without taps.
    void initAnimation(const Clips& clips);
    /// Hides clips and turns their taps off.
    static void initSymbol(const Clips& clips);
    /// Hides clips and stops them with all their nested clips.
    static void resetSymbol(const Clips& clips);
    /// Stops a clip on frame `frameNo` when that is above 0, and else on `label`.
    static void mcStop(Clip& clip, std::string_view label, int frameNo = -1);
    /// Shows a clip and plays its own timeline only.
    static void mcPlay(Clip& clip);
    /// Shows clips and plays them with all their nested clips, each from where it stands.
    static void playAnimationAll(const Clips& clips);
    static bool isPlayingAnimation(const Clip& clip) { return clip.visible() && clip.isPlaying(); }
    /// Whether the clip is visible and on its last frame, where it is then stopped.
    static bool isFinishedAnimation(Clip& clip);
    /// Whether the clip is visible and on the very frame that carries `label`.
    static bool isMachFrame(const Clip& clip, std::string_view label);

    /// Enters `STEP_DELAY` and runs `callback`, which sets the next step, that many unpaused frames later (0: now).
    void setDelay(int frames, Action callback);
    /// Acts on the label of a watched clip's current frame.
    void soundControler(const std::string& label) { labelCues.fire(label); }

    shell::Main& main;
    LabelCues labelCues;
    std::optional<game::FadeMng> fadeMng;
    /// The number of the tap that waits for the next frame, or 0.
    int btnFlg = 0;
    /// The screen on show, from 1.
    int tileNowNo = 1;
    Clip* startBtn = nullptr;
    bool noStartBtnFlg = false;

private:
    bool tileMoveFlg = false;
    Clips animations_;
    ClipPause pause_;
    /// Has a value while the stage is paused.
    std::optional<int> pausedStep_;
    std::unique_ptr<tarnkit::Delay> delay_;
};

}  // namespace stage
