/*
 * Puts up a full-screen ad, on request or through its own idle check, and takes it down at a press
 * of the close button. Opening silences the sound, hides the other ads and fills the slot with the
 * rectangle ad; closing brings sound and ads back and reports to the facade. The idle check counts
 * frames, and a moved pointer or a click sets the count back to zero.
 */
#include "ads/InterAdMC.h"

#include <fmt/core.h>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Random.h"

namespace ads {

namespace {

constexpr std::string_view LOG_NAME = "BaseInterAdMC";
constexpr int DEFAULT_HOUCHI_SEC = 60;

}  // namespace

InterAdMC::InterAdMC(shell::Main& main, AdManager& ads)
    : Clip("InterAdMC"), main_(main), ads_(ads), houchiFrameLimit(DEFAULT_HOUCHI_SEC * main.fps) {
    hide();
    closeButton_ = clip("closeButton").onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::RELEASE) close();
    });
}

void InterAdMC::open(const std::string& interAdType) {
    // Comes before the check below, so opening an ad that is already up mutes again but does
    // nothing else.
    if (main_.soundMaster) main_.soundMaster->sm.mute(true);
    if (std::exchange(_isShown, true)) return;
    ads_.callInterAdStartCallback(false, interAdType);
    changeDispType();
    ads_.closeJishaWall();
    ads_.closeJishaZengamen();
    ads_.hideAllAds();
    ads_.showInterAdRectan(&clip("adDummy"));
    show();
    keepTop();
}

void InterAdMC::changeDispType() {
    Clip& picture = clip("sp");
    picture.gotoAndStop(tarnkit::Random::range(1, picture.totalFrames()));
}

void InterAdMC::close() {
    // A second close stops here, so the end callbacks run once for an opening.
    if (!std::exchange(_isShown, false)) return;
    hide();
    main_.setChildIndex(*this, 0);
    main_.soundMaster->sm.unMute(true);
    ads_.closeInterAdRectan();
    ads_.unHideAllAds();
    ads_.callInterAdEndCallback();
    ads_.interAdClosedCallback();
    ads_.resetInterAdCondition();
}

void InterAdMC::keepTop() {
    main_.addChild(*this);
}

void InterAdMC::setHouchi(bool on, int sec) {
    _isEnabledHouchi = on;
    houchiFrameCount = 0;
    if (sec != -1) {
        tarnkit::Log::logInfo(LOG_NAME, fmt::format("放置判定時間を変更します。新しい秒数は {} 秒です。", sec));
        // The limit is kept in frames: 60 seconds at 30 frames a second make 1800.
        houchiFrameLimit = sec * main_.fps;
    }
    const bool counts = on && !ads_.isSinsaMode() && !ads_.isNoAdMode();
    tarnkit::Log::logInfo(LOG_NAME, counts ? "放置時チェックを ON にしました。" : "放置時チェックを OFF にしました。");
    // Dropping the old subscriptions first keeps repeated calls from counting a frame twice.
    idleCheck_.cancel();
    clicks_.cancel();
    if (!counts) return;
    lastPointer_ = main_.runtime.pointerPosition();
    idleCheck_ = main_.runtime.onFrame([this] { countIdleFrame(); });
    clicks_ = main_.onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::CLICK) resetHouchiTime();
    });
}

bool InterAdMC::isReadyAd() const {
    return ads_.isReadyInterAdRectan();
}

void InterAdMC::countIdleFrame() {
    const engine::Point pointer = main_.runtime.pointerPosition();
    if (std::exchange(lastPointer_, pointer) != pointer) resetHouchiTime();
    // While one of these holds, the count pauses and is not reset; it later goes on from where it
    // stood.
    if (_isShown || main_.chudanFlg != 0 || !isReadyAd() || ads_.isShownJishaZengamen() ||
        !ads_.mayComeUp(AdManager::Coming::IDLE_INTERSTITIAL)) {
        return;
    }
    if (++houchiFrameCount < houchiFrameLimit) return;
    resetHouchiTime();
    open(InterAdType::HOUCHI);
}

}  // namespace ads
