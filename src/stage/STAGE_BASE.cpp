/*
 * Gives a stage its frame, its pause and the helpers that move its clips. _step holds the current
 * state; a pause swaps it for STEP_STOP and keeps the old value in pausedStep_, so the fade and
 * the delays stand still until mcMove puts it back. initAnimation fills the list of clips that a
 * pause holds, so a clip that moves has to be registered there first.
 */
#include "stage/STAGE_BASE.h"

#include <algorithm>
#include <utility>

#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/Delay.h"
#include "tarnkit/utility/McUtil.h"

namespace stage {

namespace McUtil = tarnkit::McUtil;

STAGE_BASE::STAGE_BASE(std::shared_ptr<const engine::Symbol> art)
    : Clip(std::move(art)),
      main(*shell::Main::getInstance()),
      labelCues(*main.soundMaster),
      delay_(std::make_unique<tarnkit::Delay>(/*standalone=*/false)) {
    if (auto* cover = find("fade")) fadeMng.emplace(*cover);
}

STAGE_BASE::~STAGE_BASE() = default;

void STAGE_BASE::play_loop() {
    // Comes before the pause test, so a tap made during a scroll is dropped in a paused stage too.
    if (tilemove) btnFlg = 0;
    if (_step == STEP_STOP) return;
    if (fadeMng) fadeMng->fadeloop();
    delay_->playLoop();
}

void STAGE_BASE::_remove() {
    // A stage left while paused must not keep the effects of the next screens paused too.
    if (pausedStep_) main.soundMaster->dropPausedSEAll();
    main.buttonManager->removeEventListenerAll(*this);
    McUtil::stopAllClips(*this);
    // The list refers to clips without owning them, so it is emptied before the children are
    // removed.
    animations_.clear();
    pause_ = {};
    startBtn = nullptr;
    fadeMng.reset();
    delay_->dispose();
    removeChildren();
}

void STAGE_BASE::mcAllStop() {
    // A second pause would save STEP_STOP as the step to return to, and mcMove could not leave it.
    if (pausedStep_) return;
    main.soundMaster->chudanSEAll();
    for (Clip& animation : animations_) {
        pause_.holdAll(animation);
    }
    pause_.hold(*this);
    pausedStep_ = std::exchange(_step, STEP_STOP);
}

void STAGE_BASE::mcMove() {
    if (!pausedStep_) return;
    main.soundMaster->rePlaySEAll();
    pause_.release();
    _step = *std::exchange(pausedStep_, std::nullopt);
}

void STAGE_BASE::showFooter() {
    itemBoxUpFlg = true;
    // Withdraws a request to lower the bar that has not been taken yet.
    itemBoxDownFlg = false;
}

bool STAGE_BASE::isRegistered(const engine::DisplayObject& object) const {
    for (const engine::DisplayObject* inside = &object; inside; inside = inside->parent()) {
        if (std::ranges::any_of(animations_, [&](const Clip& clip) { return &clip == inside; })) return true;
    }
    return false;
}

void STAGE_BASE::initAnimation(const Clips& clips) {
    animations_.insert(animations_.end(), clips.begin(), clips.end());
    initSymbol(clips);
    resetSymbol(clips);
}

void STAGE_BASE::initSymbol(const Clips& clips) {
    for (Clip& clip : clips) {
        McUtil::disableTap(clip);
        clip.hide();
    }
}

void STAGE_BASE::resetSymbol(const Clips& clips) {
    for (Clip& clip : clips) {
        McUtil::stopAllClips(clip);
        clip.hide();
    }
}

void STAGE_BASE::mcStop(Clip& clip, std::string_view label, int frameNo) {
    if (frameNo > 0) {
        clip.gotoAndStop(frameNo);
    } else {
        clip.gotoAndStop(label);
    }
}

void STAGE_BASE::mcPlay(Clip& clip) {
    clip.show();
    clip.play();
}

void STAGE_BASE::playAnimationAll(const Clips& clips) {
    for (Clip& clip : clips) {
        clip.show();
        McUtil::playAllClips(clip);
    }
}

bool STAGE_BASE::isFinishedAnimation(Clip& clip) {
    // A hidden clip counts as unfinished, so a step that watches one goes on waiting.
    if (!clip.visible() || !clip.isOnLastFrame()) return false;
    clip.stop();
    return true;
}

bool STAGE_BASE::isMachFrame(const Clip& clip, std::string_view label) {
    return clip.visible() && clip.currentLabel() == label;
}

void STAGE_BASE::setDelay(int frames, Action callback) {
    // Set before the delay is made: with 0 frames the callback runs at once, and the step it sets
    // must not be overwritten.
    _step = STEP_DELAY;
    delay_->newProcess(frames, std::move(callback));
}

}  // namespace stage
