/*
 * Drives the ad SDK through the platform extension: it fetches the unit ids, starts the SDK once
 * ids, identifier and consent are all there, and keeps an interstitial and a rewarded video
 * loaded. Both videos run through the same code, each described by a Video that holds its unit,
 * its SDK functions and its retry state. Calls go out to the extension and answers come back
 * through onEvent, which sorts them by unit id. A show begins in play and ends in finish, which
 * tells the owner the result.
 */
#include "ads/AppLovinMax.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/AdType.h"
#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/HostUrl.h"
#include "platform/Settings.h"
#include "server/ApiHelper.h"
#include "server/Url.h"
#include "services/MyFirebase.h"
#include "services/MyTenjin.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Device.h"

namespace ads {

namespace {

namespace Device = tarnkit::Device;
using shell::Main;

constexpr double IDS_TIMEOUT_SEC = 10;
constexpr double IDS_RETRY_SEC = 5;
constexpr int FIRST_SERVER_ERROR = 500;
constexpr int MAX_BACK_OFF_POWER = 4;
/// A rewarded video that has been up this long earns its reward however it ends.
constexpr int FORCE_REWARDED_MS = 15'000;
/// The SDK may report the reward a little after the close.
constexpr int REWARD_GRACE_MS = 1000;

// Tells a form reply from an error page: a=1&b=2 passes, while text with an angle bracket fails
// even if it has an equals sign, as an HTML page would.
bool isListOfPairs(std::string_view reply) {
    return reply.find('=') != std::string_view::npos && reply.find('<') == std::string_view::npos;
}

/// From stage units to the pixels of the app's window, cut to whole numbers at each step as the SDK's side expects.
double toPixels(double units, double stage, double visible, double screen, double window, double scale) {
    // With 100 units, a stage of 640, 700 visible and scale 2: 100 + 30 = 130, giving 260 pixels.
    if (Device::isIos()) return std::trunc(std::trunc(units + (visible - stage) / 2) * scale);
    // First the position on the whole screen, then less the margin beside the window. With 100
    // units, stage 640, scale 1.5, screen 1080 and window 1000: 150 + (1080 - 960) / 2 = 210, less
    // 40 gives 170.
    return std::trunc(std::trunc(std::trunc(units * scale) + (screen - stage * scale) / 2) - (screen - window) / 2);
}

}  // namespace

AppLovinMax::AppLovinMax(Owner& owner, bool enableDebug)
    : SystemBaseClass("AppLovinMax", enableDebug),
      owner_(owner),
      extension(main->platform.extensions),
      interstitial_{VideoKind::INTERSTITIAL,     AdType::INTERSTITIAL_VIDEO, &Max::initInterstitialAd,
                    &Max::isReadyInterstitialAd, &Max::loadInterstitialAd,   &Max::showInterstitialAd},
      rewarded_{VideoKind::REWARDED,     AdType::REWORDED_VIDEO, &Max::initRewardedAd,
                &Max::isReadyRewardedAd, &Max::loadRewardedAd,   &Max::showRewardedAd} {
    logInfo(fmt::format("AppLovinMax() @ バージョン: {}, 拡張: {}", VERSION, extension.extensionVersion()));
    isSupportedPlatform = Max::isSupported();
    // No ids are fetched then, so startSdk keeps refusing and apiHelper stays null, which is why
    // onActivate and onDeactivate test it.
    if (!isSupportedPlatform) {
        logInfo("AppLovinMax() @ 対応していないプラットフォームです。");
        return;
    }

    events_ = extension.events.connect([this](const MaxEvent& event) { main->runtime.guard([&] { onEvent(event); }); });
    apiHelper = std::make_unique<server::ApiHelper>("AppLovinMax_API", enableDebug);
    apiHelper->setUrl(server::apiUrl(fmt::format("/api_v1/get_max.php?app_id={}", Main::appID)), true, IDS_TIMEOUT_SEC,
                      IDS_RETRY_SEC);
    apiHelper->successHandler = [this](const std::string& reply) { readUnitIds(reply); };
    apiHelper->sendRequest();
}

AppLovinMax::~AppLovinMax() = default;

void AppLovinMax::readUnitIds(const std::string& reply) {
    logDebug("readUnitIds() @ " + reply);
    // Server errors and unreadable text are asked for again. An empty reply passes as an answer
    // without units and ends below in a warning, with no retry.
    if (apiHelper->getLastRequestInfo().responseCode >= FIRST_SERVER_ERROR ||
        !(reply.empty() || isListOfPairs(reply))) {
        logError("readUnitIds() @ 応答を読めません。あとでもう一度たずねます。");
        return apiHelper->retryRequest();
    }
    platform::Form ids = platform::decodeForm(reply);
    const std::string os = Device::isIos() ? "ios" : "and";
    rewarded_.unit = ids["max_re_" + os];
    interstitial_.unit = ids["max_in_" + os];
    adUnitIdBN = ids["max_ban_" + os];
    adUnitIdMR = ids["max_rec_" + os];
    isCompletedApi = !(rewarded_.unit + interstitial_.unit + adUnitIdBN + adUnitIdMR).empty();
    if (!isCompletedApi) return logWarning("readUnitIds() @ 広告ユニットがありません。");
    startSdk();
    apiHelper->dispose();
}

void AppLovinMax::setup(std::optional<std::string> identifier, bool consents) {
    idfa = std::move(identifier);
    canRequestAds = consents;
    startSdk();
}

// Called from both readUnitIds and setup, so whichever comes last starts the SDK. The identifier
// only has to be present: an empty string passes, an unset optional does not.
void AppLovinMax::startSdk() {
    if (isDisposed || isInitializedSDK || isInitializingSDK) return;
    if (!idfa || !isCompletedApi || !canRequestAds) {
        return logInfo(fmt::format("startSdk() @ まだ開始しません。 識別子: {}, ユニット: {}, 同意: {}",
                                   idfa.has_value(), isCompletedApi, canRequestAds));
    }
    logInfo(fmt::format("startSdk() @ 開始します。 IS: {}, RV: {}, BN: {}, MR: {}", interstitial_.unit, rewarded_.unit,
                        adUnitIdBN, adUnitIdMR));
    // Set before the call, so an event that reports the start during initializeSdk is not
    // overwritten afterwards.
    isInitializingSDK = true;
    try {
        extension.setup(main->runtime);
        extension.setConsentFlowSettings(false,
                                         platform::urlOnHost(main->platform.settings.webHost, "/app_p/privacy.html"));
        if (isEnabledDebugLog) extension.setCreativeDebuggerEnabled(true);
        extension.initializeSdk(isEnabledDebugLog);
    } catch (const std::exception& error) {
        isInitializingSDK = false;
        extension.dispose();
        logError(fmt::format("startSdk() @ {}", error.what()));
    }
}

void AppLovinMax::onSdkStarted() {
    isInitializingSDK = false;
    isInitializedSDK = true;
    for (Video* video : {&interstitial_, &rewarded_}) {
        if (video->unit.empty()) continue;
        (extension.*video->init)(video->unit);
        load(*video);
    }
    if (owner_.shouldLoadFooter()) createBanner();
    if (adUnitIdMR.empty() || !owner_.shouldLoadRectan()) return;
    extension.createMRec(adUnitIdMR);
    extension.hideMRec(adUnitIdMR);
}

void AppLovinMax::onActivate() {
    SystemBaseClass::onActivate();
    if (apiHelper) apiHelper->onActivate();
    for (Video* video : {&interstitial_, &rewarded_}) {
        if (std::exchange(video->parked, false)) load(*video);
    }
}

void AppLovinMax::onDeactivate() {
    SystemBaseClass::onDeactivate();
    if (apiHelper) apiHelper->onDeactivate();
}

// The timers go first, since their callbacks hold this and a Video of this object. The views are
// destroyed before the extension they belong to is disposed of.
void AppLovinMax::dispose() {
    if (isDisposed) return;
    isInitializingSDK = isInitializedSDK = false;
    interstitial_.retryTimer.cancel();
    rewarded_.retryTimer.cancel();
    rewardCallbackDelayTimer.cancel();
    apiHelper.reset();
    if (!adUnitIdBN.empty()) extension.destroyBanner(adUnitIdBN);
    if (!adUnitIdMR.empty()) extension.destroyMRec(adUnitIdMR);
    extension.dispose();
    SystemBaseClass::dispose();
}

// Loading videos

bool AppLovinMax::isReady(VideoKind kind) {
    Video& video = videoOf(kind);
    if (!checkReady(video.unit)) return false;
    if ((extension.*video.isLoaded)()) return true;
    load(video);
    return false;
}

void AppLovinMax::load(Video& video) {
    if (!owner_.shouldLoadVideo(video.kind) || !checkReady(video.unit) || (extension.*video.isLoaded)()) return;
    // One load at a time: none while one is under way, while a back-off is running, or while this
    // video plays. isReady may therefore be asked again and again without piling up loads.
    if (video.loading || video.retryTimer.isActive() || playing_ == &video) return;
    video.loading = true;
    (extension.*video.load)();
}

void AppLovinMax::onLoadResult(Video& video, const MaxEvent& event) {
    // Has to be cleared first, since load refuses while it is set and the retry would come to
    // nothing.
    video.loading = false;
    const bool success = event.type == MaxEvent::DID_LOAD;
    if (success) {
        logInfo(fmt::format("onLoadResult() @ 読み込み完了。 {} {}", video.adType, event.adNetworkName));
        video.retryAttempt = 0;
        video.retryTimer.cancel();
    } else {
        logError(fmt::format("onLoadResult() @ 読み込み失敗。 {} {} {} {}", video.adType, event.adNetworkName,
                             event.errorCode, event.errorMessage));
        retryLater(video);
    }
    tellLoadListener(video, success);
}

void AppLovinMax::tellLoadListener(const Video& video, bool success) {
    try {
        // A copy, because the listener may replace itself.
        if (const VideoLoadCallback listener = video.onLoaded) listener(success);
    } catch (const std::exception& error) {
        logError(fmt::format("tellLoadListener() @ {}", error.what()));
    }
}

// Waits 2, 4, 8 and then 16 seconds: the first failure gives 1000 << 1 = 2000 ms, and from the
// fourth on the power stays at 4. While chudanFlg is 1 no timer is started and the count stands
// still; onActivate does the load instead.
void AppLovinMax::retryLater(Video& video) {
    video.parked = main->chudanFlg == 1;
    if (video.parked) return;
    const int delay = 1000 << std::min(++video.retryAttempt, MAX_BACK_OFF_POWER);
    logInfo(fmt::format("retryLater() @ {} 回目。 {} ms 後。", video.retryAttempt, delay));
    video.retryTimer = main->runtime.setTimeout(delay, [this, &video] {
        video.parked = main->chudanFlg == 1;
        if (!video.parked) load(video);
    });
}

// Playing videos

void AppLovinMax::play(VideoKind kind) {
    Video& video = videoOf(kind);
    owner_.willPlayVideo();
    playing_ = &video;
    // The state of the last show is wiped before the new one starts, because events of this show
    // can arrive as soon as show is called.
    _isFinishedVideoAd = false;
    isGiveReward = false;
    rewardStartTime.reset();
    // Only a rewarded video gets a start time, which keeps rewardByTime out of interstitial shows.
    if (kind == VideoKind::REWARDED) rewardStartTime = main->platform.clock.elapsedMs();
    // No event follows a show that did not start, and the app would stay suspended for good.
    bool started = false;
    main->runtime.guard([&] { started = (extension.*video.show)(); });
    // finish does nothing if an event during show has already ended it.
    if (!started) finish(VideoAdResult::FAILED);
}

void AppLovinMax::onEvent(const MaxEvent& event) {
    logDebug(fmt::format("onEvent() @ {} {} {} {} {} {}", event.type, event.adUnitID, event.adNetworkName,
                         event.dspName, event.creativeId, event.placement));
    if (event.type == MaxEvent::DID_INITIALIZE_SDK) return onSdkStarted();
    if (event.type == MaxEvent::DID_REWARD_USER) isGiveReward = true;
    // Must come before onVideoEvent, where the end of a show reads isGiveReward.
    if (event.type == MaxEvent::DID_HIDE || event.type == MaxEvent::DID_FAIL_TO_DISPLAY) rewardByTime();
    if (event.type == MaxEvent::DID_PAY_REVENUE) {
        main->mainShori->firebase->logAdImpression(event.adUnitID, event.adFormat, event.adNetworkName,
                                                   event.revenue());
        main->mainShori->tenjin->addAdRevenue(event.revenue(), "USD");
    }
    // An empty id would match a video whose own unit is empty.
    if (event.adUnitID.empty()) return;
    for (Video* video : {&interstitial_, &rewarded_}) {
        if (event.adUnitID == video->unit) return onVideoEvent(*video, event);
    }

    const bool loaded = event.type == MaxEvent::DID_LOAD;
    if (!loaded && event.type != MaxEvent::DID_FAIL_TO_LOAD) return;
    if (!loaded) logError(fmt::format("onEvent() @ 読み込み失敗。 {} {}", event.adUnitID, event.errorMessage));
    if (event.adUnitID == adUnitIdBN) {
        isLoadedBanner = loaded;
    } else if (event.adUnitID == adUnitIdMR) {
        isLoadedMRec = loaded;
        if (loaded && owner_.isShownRectan()) placeMRec();
    }
}

void AppLovinMax::onVideoEvent(Video& video, const MaxEvent& event) {
    if (event.type == MaxEvent::DID_LOAD || event.type == MaxEvent::DID_FAIL_TO_LOAD) {
        onLoadResult(video, event);
    } else if (event.type == MaxEvent::DID_DISPLAY) {
        logInfo(fmt::format("onVideoEvent() @ 表示しました。 {} {}", video.adType, event.adNetworkName));
    } else if (event.type == MaxEvent::DID_CLICK) {
        // A tap on a rewarded video earns the reward. For an interstitial the value does not
        // matter once it is hidden, as that counts as finished anyway.
        isGiveReward = video.kind == VideoKind::REWARDED;
        logInfo("-------------------- VIDEO AD TAP --------------------");
    } else if (event.type == MaxEvent::DID_HIDE || event.type == MaxEvent::DID_FAIL_TO_DISPLAY) {
        onVideoEnded(video, event.type == MaxEvent::DID_FAIL_TO_DISPLAY);
    }
}

// The start time is taken out, so it counts for one ending only. From 2000 ms to 17000 ms is
// exactly 15000 and earns the reward; one millisecond less leaves isGiveReward as it was.
void AppLovinMax::rewardByTime() {
    const auto start = std::exchange(rewardStartTime, std::nullopt);
    if (!start || main->platform.clock.elapsedMs() - *start < FORCE_REWARDED_MS) return;
    logInfo("rewardByTime() @ 十分に視聴したので報酬を与えます。");
    isGiveReward = true;
}

// Failure ends the show at once, but with FINISHED if the reward had been earned by then. An
// interstitial that was hidden counts as finished, and only a hidden rewarded video waits.
void AppLovinMax::onVideoEnded(const Video& video, bool failed) {
    if (failed) return finish(isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
    if (video.kind == VideoKind::INTERSTITIAL) return finish(VideoAdResult::FINISHED);
    // The flag is read when the timer fires, not now: a reward event arriving 400 ms after the
    // close still turns CANCELED into FINISHED.
    rewardCallbackDelayTimer = main->runtime.setTimeout(
        REWARD_GRACE_MS, [this] { finish(isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::CANCELED); });
}

// playing_ is taken out first, which lets only the first of several endings through, such as the
// grace timer and a late event. It also has to be null by the time load runs, or load would refuse
// the next video.
void AppLovinMax::finish(VideoAdResult result) {
    Video* video = std::exchange(playing_, nullptr);
    if (!video) return;
    _isFinishedVideoAd = true;
    rewardCallbackDelayTimer.cancel();
    owner_.finishedVideo(video->kind, result);
    load(*video);
}

// The banner and the rectangle

void AppLovinMax::createBanner() {
    if (!checkReady(adUnitIdBN)) return;
    extension.createBanner(adUnitIdBN,
                           useHeaderBanner ? MaxAdViewPosition::TOP_CENTER : MaxAdViewPosition::BOTTOM_CENTER);
    extension.hideBanner(adUnitIdBN);
}

void AppLovinMax::setUseHeaderBanner(bool useHeader) {
    // The position is fixed when the banner is created, so a change means creating it again,
    // hidden. showBanner has to follow.
    if (std::exchange(useHeaderBanner, useHeader) != useHeader) createBanner();
}

void AppLovinMax::showBanner() {
    if (checkReady(adUnitIdBN)) extension.showBanner(adUnitIdBN);
}

void AppLovinMax::hideBanner() {
    if (checkReady(adUnitIdBN)) extension.hideBanner(adUnitIdBN);
}

void AppLovinMax::showMRec(double width, engine::Point centre) {
    if (!checkReady(adUnitIdMR)) return;
    pctMrecWidth = width / main->displayWidth;
    mrecCenter = {std::trunc(centre.x), std::trunc(centre.y)};
    // The stub gets the centre in stage units, only cut to whole numbers.
    if (!extension.isUseStub()) {
        const shell::MainShori& display = *main->mainShori;
        mrecCenter = {toPixels(mrecCenter.x, Main::stageWidth, display.originalDisplayWidth, display.screenResolutionX,
                               display.STAGE_WIDTH, display.screenScale),
                      toPixels(mrecCenter.y, Main::stageHeight, display.originalDisplayHeight,
                               display.screenResolutionY, display.STAGE_HEIGHT, display.screenScale)};
    }
    placeMRec();
}

void AppLovinMax::placeMRec() {
    extension.updateMRecPosition(adUnitIdMR, pctMrecWidth, static_cast<int>(mrecCenter.x),
                                 static_cast<int>(mrecCenter.y));
    extension.showMRec(adUnitIdMR);
}

void AppLovinMax::hideMRec() {
    if (checkReady(adUnitIdMR)) extension.hideMRec(adUnitIdMR);
}

}  // namespace ads
