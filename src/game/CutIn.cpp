/*
 * Takes a stage's announcement card through its phases, one step for each call of advance, and
 * tells its owner of each turning point through callbacks. The current phase decides what a frame
 * does, and the wait and the hold share one counter. Dismissing the card ends it from whatever
 * phase it is in, with no callback.
 */
#include "game/CutIn.h"

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

constexpr int SWISH_FRAME = 42;
constexpr double PARKED_X = 2000;

}  // namespace

CutIn::CutIn(shell::Main& main, engine::Clip& cutInMC, const StageInfo& info, Moments moments)
    : main_(main), cutInMC_(cutInMC), animation_(cutInMC.clip("_cutInSetMC")), moments_(std::move(moments)) {
    tarnkit::McUtil::stopAllClips(animation_);
    tarnkit::McUtil::disableTap(animation_);
    animation_.textField("stageNo._stageNoText").setText(info.heading());
    engine::Clip& stageImage = animation_.clip("stageImage");
    stageImage.removeChildren();
    stageImage.emplaceChild<engine::Bitmap>(main_.bitmapDataMaster->getCutInStageBmp(info.number));
}

void CutIn::advance() {
    switch (phase_) {
        case Phase::GONE: break;
        case Phase::WAIT:
            if (!hasCounted(main_.fps / 2)) break;
            phase_ = Phase::PLAY;
            tarnkit::McUtil::playAllClips(animation_);
            moments_.playing();
            break;
        case Phase::PLAY: watchAnimation(); break;
        case Phase::HOLD:
            if (!hasCounted(main_.fps * 3 / 2)) break;
            phase_ = Phase::FADE;
            moments_.held();
            break;
        case Phase::FADE: fade(); break;
    }
}

void CutIn::dismiss() {
    phase_ = Phase::GONE;
    tarnkit::McUtil::stopAllClips(animation_);
    cutInMC_.setAlpha(1);
    cutInMC_.hide();
    cutInMC_.setX(PARKED_X);
}

// The reset on success lets the next timed phase count from zero. At 30 frames a second the wait
// asks for 15: fourteen calls answer false, the fifteenth true.
bool CutIn::hasCounted(int frames) {
    if (++count_ < frames) return false;
    count_ = 0;
    return true;
}

void CutIn::watchAnimation() {
    if (animation_.currentFrame() == SWISH_FRAME) {
        main_.soundMaster->playSE("SE_SASA");
    } else if (animation_.isOnLastFrame()) {
        phase_ = Phase::HOLD;
        moments_.played();
    }
}

void CutIn::fade() {
    const double before = cutInMC_.alpha();
    const double alpha = before - 1 / (main_.fps / 2.0);
    cutInMC_.setAlpha(alpha);
    // Comparing the levels before and after the step reports the crossing of one half on a single
    // frame.
    if (before >= 0.5 && alpha < 0.5) moments_.halfFaded();
    if (alpha >= 0) return;
    // Dismissing first means that isRunning is already false when the callback runs.
    dismiss();
    moments_.gone();
}

}  // namespace game
