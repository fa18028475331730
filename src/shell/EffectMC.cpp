/*
 * Plays one ripple at a time and keeps it for reuse: `startAnim` marks it busy, and `playLoop`,
 * called while it runs, parks it again on the last frame.
 */
#include "shell/EffectMC.h"

#include "shell/Tutility.h"
#include "tarnkit/utility/McUtil.h"

namespace shell {

EffectMC::EffectMC() : Clip("EffectMC") {
    tarnkit::McUtil::disableTap(*this);
    stopAnim();
}

void EffectMC::startAnim(double x, double y) {
    _isDisp = true;
    gotoAndPlay(1);
    tarnkit::McUtil::playAllClips(*this);
    setPosition({x, y});
    show();
    // Adding it to its own parent again brings it to the front.
    if (parent()) parent()->addChild(*this);
}

void EffectMC::stopAnim() {
    _isDisp = false;
    gotoAndStop(totalFrames());
    tarnkit::McUtil::stopAllClips(*this);
    Tutility::park(*this);
}

void EffectMC::playLoop() {
    if (_isDisp && isOnLastFrame()) stopAnim();
}

}  // namespace shell
