/*
 * Steps a page of stage tiles frame by frame. The pointer callbacks only note the touch, and the
 * step acts on it once the page is idle. A running clear mark holds up everything else, while an
 * unlock lets the tiles move but holds up the opening, the closing and the touches. A finished
 * opening or closing stays at DONE until `animEnd` is called. Selections and requests to enter a
 * stage go out through public flags.
 */
#include "menu/select/PageBaseMC.h"

#include <algorithm>
#include <cmath>

#include "menu/select/SelectWakuBaseMC.h"
#include "progress/Pro.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "sound/SoundMaster.h"

namespace menu {

namespace {

using progress::Tables;

constexpr double TILE_RADIUS = 159;
/// The middle tile comes last.
constexpr std::size_t UNLOCK_ORDER[]{0, 1, 3, 4, 2};

}  // namespace

PageBaseMC::PageBaseMC(std::string_view symbolName, int firstStageNo, int HITOWAKU_MAX)
    : Clip(symbolName), main(*shell::Main::getInstance()) {
    for (int slot = 1; slot <= HITOWAKU_MAX; ++slot) {
        auto& waku = child<SelectWakuBaseMC>("_stageMC" + std::to_string(slot));
        waku.changeStage(firstStageNo + slot - 1);
        // Tiles not in use get no slot, so `slots_` can be shorter than `HITOWAKU_MAX`, or empty.
        if (waku.getUseFlg()) slots_.push_back({&waku, &clip("wakuAtari" + std::to_string(slot))});
    }
    const auto press = [this](const engine::PointerEvent& event) {
        touchFlg = Touch::PRESS;
        touchPos = event.stage;
        pressSeen_ = false;
    };
    // If RELEASE simply replaced PRESS, a tap shorter than a frame would never reach `touchCheck`.
    const auto release = [this] { touchFlg = touchFlg == Touch::PRESS && !pressSeen_ ? Touch::CLICK : Touch::RELEASE; };
    main.myClickManager->addEventListenerDownUp(*this, press, release);
    main.myClickManager->addEventListenerOut(*this, [this] { touchFlg = Touch::OUT; });
}

int PageBaseMC::state() const {
    // A page without tiles in use counts as locked.
    return slots_.empty() ? Tables::STEP_MIKAIHO : slots_.front().waku->state();
}

void PageBaseMC::wakuAnimSet(AnimStat anim) {
    animStat = anim;
    for (const auto& [waku, atari] : slots_) {
        waku->newMarkAnimStop();
        anim == CLOSING ? waku->popClose() : waku->popOpen();
    }
    anim == CLOSING ? onClosing() : onOpening();
}

void PageBaseMC::animEnd() {
    animStat = IDLE;
    for (const auto& [waku, atari] : slots_) {
        if (waku->state() == Tables::STEP_CLEAR) waku->clearMarkAnimStop();
        // Resumes the marks that `wakuAnimSet` stopped for the opening or closing.
        if (waku->state() == Tables::STEP_NEW) waku->newMarkAnimPlay();
    }
}

bool PageBaseMC::clearTaikiCheck() {
    for (const auto& [waku, atari] : slots_) {
        if (waku->state() != Tables::STEP_CLEAR_TAIKI) continue;
        clearing_ = waku;
        waku->clearMarkAnimPlay();
        // The stage moves on as its mark starts, not when the mark ends.
        main.pro->changeStageStat(waku->getStageNo(), Tables::STEP_CLEAR);
        onClearStarted();
    }
    return isMarkingClear();
}

bool PageBaseMC::kaihoTaikiCheck() {
    for (const std::size_t index : UNLOCK_ORDER) {
        if (index >= slots_.size() || slots_[index].waku->state() != Tables::STEP_KAIHO_TAIKI) continue;
        if (slots_.size() == 1) wakuAllStop();
        touchUpFlg = true;
        unlocking_ = slots_[index].waku;
        // The first tile unlocked is the one to be selected, the last is the one waited for. With
        // tiles 1, 3 and 5 pending, the order is 1, 5, 3: the page waits for tile 3 and then
        // selects tile 1.
        if (!firstUnlocked_) firstUnlocked_ = unlocking_;
        unlocking_->kaihoAnimStart();
        addChild(*unlocking_);
        main.pro->changeStageStat(unlocking_->getStageNo(), Tables::STEP_NEW);
    }
    return isUnlocking();
}

void PageBaseMC::_loop() {
    step();
    // Input that the step did not take waits for one that does, but a press that a step has seen, held or
    // clicked, is forgotten once it is released.
    pressSeen_ = true;
    // A click made while the page opens thus becomes a bare release, which finds no pressed tile
    // and does nothing once the page is idle.
    if (touchFlg == Touch::CLICK) touchFlg = Touch::RELEASE;
}

void PageBaseMC::step() {
    if (clearing_) {
        const bool markEnded = clearing_->checkClearMartAnimEnd();
        // The hook stands first because it must run in each frame of the mark; behind `markEnded`
        // it would be skipped until the end. The wait is over only when both agree in the same
        // frame.
        if (clearFrame(markEnded) && markEnded) clearing_ = nullptr;
        return;
    }
    // Before the tiles, so that an opening is seen to end on the frame where a selected tile moves on from it.
    if (!unlocking_) stepAnimation();
    for (const auto& [waku, atari] : slots_)
        waku->_loop();
    if (unlocking_) stepUnlock();
}

void PageBaseMC::stepUnlock() {
    if (!unlocking_->checkKaihoMarkAnimEnd()) return;
    unlocking_ = nullptr;
    // Emptied here so that the next round of unlocks picks its own first tile.
    select(*std::exchange(firstUnlocked_, nullptr));
    onUnlocked();
}

void PageBaseMC::stepAnimation() {
    // The first tile's frame stands for all of them, and a page without tiles is done at once.
    const auto reached = [&](int frame) { return slots_.empty() || slots_.front().waku->currentFrame() >= frame; };
    if (animStat == CLOSING && reached(SelectWakuBaseMC::POP_OPEN)) {
        animStat = DONE;
    } else if (animStat == OPENING && reached(SelectWakuBaseMC::POP_OPEN_END)) {
        animStat = DONE;
        onOpened();
    } else if (animStat == IDLE) {
        // Taken only when idle; in the other states the touch stays noted.
        const Touch touch = std::exchange(touchFlg, Touch::NONE);
        if (touch == Touch::PRESS || touch == Touch::CLICK) touchCheck();
        if (touch == Touch::RELEASE || touch == Touch::CLICK) touchKakutei();
        if (touch == Touch::OUT && touchStock) std::exchange(touchStock, nullptr)->scaleChange();
    }
}

bool PageBaseMC::isUnderPress(const Slot& slot) const {
    // Only the page's own position is taken off, so this relies on its parent lying unscaled at
    // the stage's origin.
    const engine::Point onPage = touchPos - position();
    const engine::Point offset = onPage - slot.atari->position();
    // The area as if it were centred on its position, then where it lies on the screen, then a circle round the tile.
    const bool inBox = std::abs(offset.x) <= slot.atari->width() / 2 && std::abs(offset.y) <= slot.atari->height() / 2;
    // The circle shrinks with the tile: at a scale of 0.5 its radius is floor(79.5) = 79.
    return inBox || slot.atari->hitTestPoint(onPage) ||
           std::hypot(offset.x, offset.y) <= std::floor(TILE_RADIUS * slot.waku->scaleX());
}

void PageBaseMC::touchCheck() {
    const auto hit =
        std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.waku->getIsTouch() && isUnderPress(slot); });
    if (hit == slots_.end()) return;
    touchStock = hit->waku;
    touchStock->scaleChange(shell::ButtonManager::PRESS_SCALE);
}

void PageBaseMC::touchKakutei() {
    SelectWakuBaseMC* waku = std::exchange(touchStock, nullptr);
    if (!waku) return;
    waku->scaleChange();
    // Tapping tile 3, then 4, then 4 again selects 3, selects 4 and then asks for the stage of 4.
    if (waku != touchOld) {
        main.soundMaster->playSE("SE_BUTTON");
        return select(*waku);
    }
    main.soundMaster->playSE("SE_STAGE_IN");
    touchOld = nullptr;
    touchNo = waku->getStageNo();
}

void PageBaseMC::wakuSelectAnim(int slot) {
    // A slot beyond the tiles in use is ignored, but it must be at least 1, since `at` throws for
    // 0.
    if (slot <= std::ssize(slots_)) select(*slots_.at(slot - 1).waku);
}

void PageBaseMC::select(SelectWakuBaseMC& waku) {
    // Raised before the check for a lock, so a tap on a locked tile also reaches the screen,
    // though this page keeps its own selection.
    touchUpFlg = true;
    if (waku.state() == Tables::STEP_MIKAIHO) return;
    // Must come before `touchOld` is set, because it clears it.
    wakuAllStop();
    touchOld = &waku;
    waku.selectStage();
    addChild(waku);
}

void PageBaseMC::wakuAllStop() {
    touchOld = nullptr;
    for (const auto& [waku, atari] : slots_)
        waku->animStop();
}

}  // namespace menu
