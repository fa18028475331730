#pragma once

#include "engine/display/Clip.h"

namespace shell {
class Main;
}

namespace menu {

class SelectWakuBaseMC;

/// A page of the select screen. The first tap on one of its tiles selects it and the second asks for its stage. It
/// also plays the clear marks and unlocks that earlier plays left pending. The screen steps it with `_loop`.
///
/// The three kinds of page differ only in their decoration, which follows the hooks at the end.
class PageBaseMC : public engine::Clip {
public:
    enum AnimStat { IDLE, CLOSING, OPENING, DONE };

    /// Starts closing or opening. Once `getAnimStat` is DONE, `animEnd` lets the page take input again.
    void wakuAnimSet(AnimStat anim);
    AnimStat getAnimStat() const { return animStat; }
    void animEnd();

    /// Start the pending clear marks, or unlocks, and move their stages on. False when there are none.
    bool clearTaikiCheck();
    bool kaihoTaikiCheck();
    bool isMarkingClear() const { return clearing_ != nullptr; }
    bool isUnlocking() const { return unlocking_ != nullptr; }

    void _loop();
    /// Selects the tile in `slot`, counted from 1, unless its stage is locked.
    void wakuSelectAnim(int slot);
    /// Leaves no tile selected.
    void wakuAllStop();

    /// Raised by a selection. The screen clears it, and the other pages' selections with it.
    bool touchUpFlg = false;
    /// The stage that the player asks to enter, or 0.
    int touchNo = 0;

protected:
    /// The page shows `HITOWAKU_MAX` stages from `firstStageNo` on.
    PageBaseMC(std::string_view symbolName, int firstStageNo, int HITOWAKU_MAX);

    /// The state of the first tile's stage.
    int state() const;

    virtual void onClosing() {}
    virtual void onOpening() {}
    virtual void onOpened() {}
    virtual void onClearStarted() {}
    /// Asked in each frame of a clear mark; false keeps the page waiting.
    virtual bool clearFrame(bool /*markEnded*/) { return true; }
    virtual void onUnlocked() {}

    shell::Main& main;

private:
    /// A click is a press and its release that came before one step, as a quick tap brings them.
    enum class Touch { NONE, PRESS, CLICK, RELEASE, OUT };
    struct Slot {
        SelectWakuBaseMC* waku;
        Clip* atari;
    };

    void step();
    void select(SelectWakuBaseMC& waku);
    void stepUnlock();
    void stepAnimation();
    void touchCheck();
    void touchKakutei();
    bool isUnderPress(const Slot& slot) const;

    /// The tiles that are in use.
    std::vector<Slot> slots_;
    AnimStat animStat = IDLE;
    Touch touchFlg = Touch::NONE;
    /// Whether a step has run since the last press.
    bool pressSeen_ = false;
    engine::Point touchPos;
    // The tiles that are selected, under the press, waited for, and to be selected after an unlock.
    SelectWakuBaseMC* touchOld = nullptr;
    SelectWakuBaseMC* touchStock = nullptr;
    SelectWakuBaseMC* clearing_ = nullptr;
    SelectWakuBaseMC* unlocking_ = nullptr;
    SelectWakuBaseMC* firstUnlocked_ = nullptr;
};

}  // namespace menu
