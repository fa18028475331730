/*
 * Takes a request for a video through to its answer. A ready video goes straight to the driver; a
 * rewarded one that is not ready is polled for frame by frame behind the pop-up, until it loads,
 * the player cancels or the timeout falls due. Meanwhile the request sits in pending_, and answer
 * is where it leaves. Endings of videos, and requests settled without a wait, pass through
 * finished, which does the counting, while a wait given up goes to answer directly.
 */
#include "ads/VideoAds.h"

#include "ads/AppLovinMax.h"
#include "ads/DefaultVideoLoading.h"
#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "save/Value.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/MainShori.h"

namespace ads {

namespace {

constexpr int LOADING_TIMEOUT_MS = 30'000;

const char* countKeyOf(VideoKind kind) {
    return kind == VideoKind::REWARDED ? "System.RVCount" : "System.ISCount";
}

}  // namespace

VideoAds::VideoAds(AppLovinMax& driver, const std::string& lang)
    : SystemBaseClass("AdManager"),
      driver_(driver),
      videoLoadingPop(main->emplaceChild<DefaultVideoLoading>(lang)),
      lastInterVideoAdTime(main->platform.clock.unixMs()),
      lastRewardedVideoAdTime(lastInterVideoAdTime) {}

void VideoAds::request(VideoKind kind, std::string eventName, VideoAdCallback callback,
                       const std::function<void()>& onStart) {
    logInfo("request() @ " + eventName);
    // The newcomer is refused at once, and the request under way stays untouched.
    if (pending_) return callback(VideoAdResult::FAILED);
    pending_ = {std::move(eventName), std::move(callback)};

    // Checked first, so it wins over failureMode. The skipped video is counted like a watched one.
    if (skipMode) return finished(kind, VideoAdResult::FINISHED);
    if (!failureMode && driver_.isReady(kind)) {
        if (onStart) onStart();
        return driver_.play(kind);
    }
    if (!failureMode && kind == VideoKind::REWARDED) return startWaiting();
    finished(kind, VideoAdResult::FAILED);
}

void VideoAds::setVideoLoading(std::shared_ptr<DefaultVideoLoading> videoLoading) {
    std::exchange(videoLoadingPop, std::move(videoLoading))->removeFromParent();
    main->addChild(videoLoadingPop);
    if (waiting_.isActive()) videoLoadingPop->open();
}

void VideoAds::startWaiting() {
    videoLoadingPop->open();
    waiting_ = main->runtime.onFrame([this] { waitFrame(); });
    // No video has played here, so nothing is counted and the app needs no resuming.
    loadingTimeoutTimer = main->runtime.setTimeout(LOADING_TIMEOUT_MS, [this] {
        stopWaiting();
        answer(VideoAdResult::TIMEOUT);
    });
}

void VideoAds::waitFrame() {
    if (videoLoadingPop->isCancel()) return cancelWait();
    if (!driver_.isReady(VideoKind::REWARDED)) return;
    stopWaiting();
    driver_.play(VideoKind::REWARDED);
}

void VideoAds::stopWaiting() {
    videoLoadingPop->close();
    waiting_.cancel();
    loadingTimeoutTimer.cancel();
}

void VideoAds::cancelWait() {
    if (!waiting_.isActive()) return;
    stopWaiting();
    answer(VideoAdResult::CANCELED);
}

void VideoAds::finished(VideoKind kind, VideoAdResult result) {
    const bool isRewarded = kind == VideoKind::REWARDED;
    // A cancelled interstitial still counts as a view, a cancelled rewarded video does not.
    const bool counts = result == VideoAdResult::FINISHED || (result == VideoAdResult::CANCELED && !isRewarded);
    if (counts) {
        (isRewarded ? lastRewardedVideoAdTime : lastInterVideoAdTime) = main->platform.clock.unixMs();
        setForDB(countKeyOf(kind), viewsCount(kind) + 1);
    }
    logInfo("-------------------- VIDEO AD END --------------------");
    main->mainShori->activate();
    // Must come before the answer, which empties pending_ and with it the event name.
    if (counts && pending_) server::SysUtil::sendEvent((isRewarded ? "RV-" : "IS-") + pending_->eventName);
    answer(result);
}

void VideoAds::answer(VideoAdResult result) {
    // Emptied before the callback runs, so the callback may itself make a new request.
    if (const auto request = std::exchange(pending_, std::nullopt)) request->callback(result);
}

int VideoAds::viewsCount(VideoKind kind) const {
    return getFromDB(countKeyOf(kind), 0).toInt();
}

void VideoAds::resetViewsCount(VideoKind kind) {
    setForDB(countKeyOf(kind), 0);
}

std::int64_t VideoAds::secondsSinceLast(VideoKind kind) const {
    // Whole seconds, rounded down: 1999 ms give 1. Before a first counted video the time runs from
    // construction.
    return (main->platform.clock.unixMs() -
            (kind == VideoKind::REWARDED ? lastRewardedVideoAdTime : lastInterVideoAdTime)) /
           1000;
}

}  // namespace ads
