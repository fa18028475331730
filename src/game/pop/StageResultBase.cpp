/*
 * Runs the panel in stages: construction hides and stops the logo and its effect, and later calls
 * start the picture, then the logo, then the buttons.
 */
#include "game/pop/StageResultBase.h"

#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

namespace McUtil = tarnkit::McUtil;

/// A logo's first frame hides it.
constexpr int LOGO_START = 2;

}  // namespace

StageResultBase::StageResultBase(std::string_view symbolName) : Clip(symbolName) {
    for (Clip* scenery : {&titleMC, &shMC, &adWakuMC, &effectMC})
        McUtil::disableTap(*scenery);
    for (Clip* waiting : {&titleMC, &effectMC}) {
        waiting->hide();
        McUtil::stopAllClips(*waiting);
    }
    // Set past the hiding frame now, so that the logo can be seen as soon as startTitleLogoAnim
    // shows it.
    titleMC.gotoAndStop(LOGO_START);
}

void StageResultBase::showEnding(std::shared_ptr<engine::Clip> art) {
    // Emptied first, so a second call replaces the picture instead of stacking another on it.
    shMC.removeChildren();
    shMC.addChild(std::move(art));
}

void StageResultBase::startShAnim() {
    McUtil::playAllClips(shMC);
}

void StageResultBase::startTitleLogoAnim() {
    for (Clip* waiting : {&titleMC, &effectMC}) {
        waiting->show();
        McUtil::playAllClips(*waiting);
    }
}

void StageResultBase::btnVisible() {
    _retryBtn.show();
    _stageBtn.show();
    gotoAndPlay("BUTTONS");
}

void StageResultBase::_remove() {
    removeChildren();
}

}  // namespace game
