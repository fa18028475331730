/*
 * Decides whether an ad or one of the maker's own pages may come up, remembers what is wanted, and
 * passes the showing on to the driver, the video requests or the page itself. Requests meet
 * mayComeUp first; views that pass are recorded in banner_ and the two slots, so hideAllAds can
 * clear the screen and unHideAllAds can restore it from that record. The driver asks back through
 * DriverOwner before it loads, and reports finished videos there. The store-review reply and the
 * saved no-ads flag together form the gate.
 */
#include "ads/AdManager.h"

#include <fmt/core.h>

#include "ads/AppLovinMax.h"
#include "ads/InterAdMC.h"
#include "ads/VideoAds.h"
#include "ads/network/DefaultNetworkErrorPop.h"
#include "ads/network/NetworkWatcher.h"
#include "ads/promotion/Promotion.h"
#include "platform/Clock.h"
#include "save/BaseSharedObject.h"
#include "save/Value.h"
#include "server/Url.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "shell/SceneController.h"
#include "tarnkit/utility/Device.h"

namespace ads {

namespace {

constexpr const char* NO_ADS_KEY = "System.NoAds";
constexpr std::string_view REVIEW_KEY = "sinsei_v_no=";
constexpr double REVIEW_DELAY_SEC = 30;

// Takes the page out of its member before stopping it, so code run from call_stop already finds it
// gone, while the local pointer keeps the object alive until the stop is done. A page that is not
// started is dropped without a stop.
template <class Screen>
void discard(std::shared_ptr<Screen>& screen) {
    const auto leaving = std::exchange(screen, nullptr);
    if (leaving && leaving->isStart()) leaving->call_stop();
}

}  // namespace

// Answers the driver's questions from the facade's state. Being nested, it can reach private
// members such as videos_, which lets AppLovinMax depend on the Owner interface alone.
class AdManager::DriverOwner final : public AppLovinMax::Owner {
public:
    explicit DriverOwner(AdManager& ads) : ads_(ads) {}

    bool shouldLoadFooter() const override { return ads_.shouldLoadFooter(); }
    bool shouldLoadRectan() const override { return ads_.shouldLoadRectan(); }
    bool shouldLoadVideo(VideoKind kind) const override {
        return kind == VideoKind::REWARDED ? ads_.shouldLoadRewardedAd() : ads_.shouldLoadInterstitial();
    }
    bool isShownRectan() const override { return ads_.isShownRectan(); }
    void finishedVideo(VideoKind kind, VideoAdResult result) override { ads_.videos_->finished(kind, result); }
    // Runs before each show. The maker's pages and the static interstitial go down first, then the
    // app is suspended, so the driver has to follow every call of this with a finishedVideo.
    void willPlayVideo() override {
        ads_.logInfo("-------------------- VIDEO AD START --------------------");
        ads_.closeJishaZengamen();
        ads_.closeJishaWall();
        ads_.closeInterAdMC();
        ads_.main->mainShori->deactivate();
    }

private:
    AdManager& ads_;
};

// Members are built in the order the header declares them, and that order matters: the driver is
// built on driverOwner_, and videos_ on the driver. DriverOwner gets *this while the facade is
// still unfinished, and may only store it at that point.
AdManager::AdManager(std::string language, bool enableDebugLog, tarnkit::IFLogger* ownLogger)
    : SystemBaseClass("AdManager", enableDebugLog, ownLogger),
      lang(std::move(language)),
      driverOwner_(std::make_unique<DriverOwner>(*this)),
      maxAd(std::make_unique<AppLovinMax>(*driverOwner_)),
      videos_(std::make_unique<VideoAds>(*maxAd, lang)),
      lastCMTime(nowSec()),
      networkWatcher_(std::make_unique<DummyNetworkWatcher>()) {
    checkForStoreReview();
}

AdManager::~AdManager() = default;

void AdManager::setup(const std::optional<std::string>& idfa, bool canRequestAds) {
    maxAd->setup(idfa, canRequestAds);
}

const std::optional<std::string>& AdManager::IDFA() const {
    return maxAd->identifier();
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    maxAd->onActivate();
    networkWatcher_->dispatchEvent(INetworkWatcher::Event::TIMER_START);
}

void AdManager::onDeactivate() {
    SystemBaseClass::onDeactivate();
    networkWatcher_->dispatchEvent(INetworkWatcher::Event::TIMER_STOP);
}

void AdManager::reset() {
    zengamenCnt = 0;
    resetInterAdCondition();
    networkWatcher_->dispatchEvent(INetworkWatcher::Event::TIMER_RESET);
}

AdManager& AdManager::warnOfOldName(std::string_view operation) {
    logWarning(fmt::format("{}() @ 古い名前です。", operation));
    return *this;
}

// Gates

void AdManager::checkForStoreReview() {
    if (!tarnkit::Device::isIos()) return logInfo("checkForStoreReview() @ iOS ではないので審査モードにはなりません。");
    sinsaApi = std::make_unique<server::ApiHelper>("SinsaCheckApi", true);
    sinsaApi->setUrl(server::apiUrl(fmt::format("/api_v1/get_shinsei.php?app_id={}", shell::Main::appID)), true,
                     REVIEW_DELAY_SEC, REVIEW_DELAY_SEC);
    sinsaApi->successHandler = [this](const std::string& reply) { judgeStoreReview(reply); };
    sinsaApi->sendRequest();
}

// Compares the version in the reply with the running one. The key is cut out and the whole
// remainder must equal vNo: with vNo 1.2.3, the reply sinsei_v_no=1.2.3 turns review mode on and
// sinsei_v_no=1.2.4 leaves it off, as would extra text around the version. The reply is taken by
// value because erase changes it.
void AdManager::judgeStoreReview(std::string reply) {
    const auto key = reply.find(REVIEW_KEY);
    if (key == std::string::npos) logWarning("judgeStoreReview() @ 応答に審査中のバージョンがありません。");
    // A reply without the key counts as review, so in doubt the gated ads stay away. The short
    // circuit also keeps erase from being called with npos, which would throw.
    _isSinsaMode = key == std::string::npos || reply.erase(key, REVIEW_KEY.size()) == main->mainShori->vNo;
    logInfo(fmt::format("judgeStoreReview() @ 審査モード: {}", _isSinsaMode));
    // mayComeUp does not apply the gate to the idle interstitial, so the idle check is switched
    // off here.
    if (isGated()) setHouchiOn(false);
    sinsaApi->dispose();
}

bool AdManager::isNoAdMode() const {
    return getFromDB(NO_ADS_KEY, false).toBool();
}

// The flag is stored before the closing, so the gate already refuses new claims. closeRectan can
// hand the rectangle back to the static interstitial; closeInterAdRectan after it drops that claim
// too and leaves the rectangle hidden.
void AdManager::enableNoAdsMode() {
    setForDB(NO_ADS_KEY, true, true);
    closeFooter();
    closeHeader();
    closeRectan();
    closeInterAdRectan();
}

void AdManager::disableNoAdsMode() {
    setForDB(NO_ADS_KEY, false, true);
    unHideAllAds();
}

void AdManager::enableVideoAdSkipMode(bool enable) {
    videos_->skipMode = enable;
}

bool AdManager::isVideoAdSkipMode() const {
    return videos_->skipMode;
}

// mayComeUp refuses views in this mode. Switching it on with the footer up therefore closes the
// footer, the new showBanner is turned away and banner_ ends as NONE; switching it off later does
// not bring the footer back by itself.
void AdManager::enableAdFailureMode(bool enable) {
    videos_->failureMode = enable;
    // Whatever is shown has to pass the gate again.
    if (const Banner place = banner_; place != Banner::NONE) {
        // place is a copy, as closeBanner has set banner_ to NONE by the time showBanner needs it.
        closeBanner(place);
        showBanner(place);
    }
    if (isShownRectan()) {
        closeRectan();
        showRectan();
    }
}

bool AdManager::isAdFailureMode() const {
    return videos_->failureMode;
}

bool AdManager::mayComeUp(Coming what) const {
    if (main->so && main->so->isStopped()) return false;
    switch (what) {
        case Coming::VIEW: return !isGated() && !isAdFailureMode();
        case Coming::INTERSTITIAL: return isEnableInterAd && interAdMC && !isGated();
        case Coming::PROMOTION:
        case Coming::IDLE_INTERSTITIAL:
        case Coming::VIDEO: return true;
    }
    return false;
}

// The banner and the rectangle

void AdManager::showBanner(Banner place) {
    if (!mayComeUp(Coming::VIEW)) return;
    banner_ = place;
    // The wish is recorded before this return, so unHideAllAds can bring the banner up later.
    if (isShownInterAdMC()) return;
    maxAd->setUseHeaderBanner(place == Banner::HEADER);
    maxAd->showBanner();
}

void AdManager::closeBanner(Banner place) {
    if (banner_ == place) banner_ = Banner::NONE;
    maxAd->hideBanner();
}

bool AdManager::isReadyFooter() const {
    return maxAd->isReadyBanner() && !isAdFailureMode();
}

// There is a single rectangle on the screen, so the latest claim moves it, while the other slot
// keeps its own place for release to go back to. A refused claim changes neither slot.
void AdManager::claim(Slot& slot, const engine::DisplayObject* target) {
    if (!mayComeUp(Coming::VIEW)) return;
    if (target) {
        // The art's mark for the ad: whatever its parents do to it, the ad covers what it covers on the stage.
        const engine::Rect place = target->globalBounds();
        slot.centre = place.centre();
        slot.width = place.width;
    }
    slot.claimed = true;
    maxAd->showMRec(slot.width, slot.centre);
}

// If the result holds the rectangle at width 300 and the interstitial takes it at 500, releasing
// the interstitial's slot puts it back at 300 and the result's old centre. With no other claim it
// is hidden.
void AdManager::release(Slot& slot, const Slot& other) {
    slot.claimed = false;
    other.claimed ? maxAd->showMRec(other.width, other.centre) : maxAd->hideMRec();
}

bool AdManager::isReadyRectan() const {
    return maxAd->isReadyMRec() && !isAdFailureMode();
}

void AdManager::hideAllAds() {
    maxAd->hideBanner();
    maxAd->hideMRec();
}

void AdManager::unHideAllAds() {
    // The interstitial's claim comes first: the return shows no banner and keeps the result from
    // moving the rectangle away.
    if (interAdSlot_.claimed) return maxAd->showMRec(interAdSlot_.width, interAdSlot_.centre);
    if (banner_ != Banner::NONE) maxAd->showBanner();
    if (resultSlot_.claimed) maxAd->showMRec(resultSlot_.width, resultSlot_.centre);
}

void AdManager::closeAllAdsAndJisha() {
    videos_->cancelWait();
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeHeader();
    closeRectan();
}

// The maker's own pages

void AdManager::useJishaZengamen(double haikeiAlpha) {
    jishaZengamenHaikeiAlpha = haikeiAlpha;
    if (jishaZengamen) jishaZengamen->set_alpha(haikeiAlpha);
}

void AdManager::showJishaZengamen() {
    if (!jishaZengamenHaikeiAlpha) return logDebug("showJishaZengamen() @ 有効になっていません。");
    if (!mayComeUp(Coming::PROMOTION)) return logDebug("showJishaZengamen() @ セーブデータのエラー画面を表示中です。");
    if (!jishaZengamen) {
        jishaZengamen = std::make_shared<Zengamen>(*main, lang);
        jishaZengamen->set_alpha(*jishaZengamenHaikeiAlpha);
        jishaZengamen->setStopCallback([this] { unHideAllAds(); });
    }
    closeInterAdMC();
    closeJishaWall();
    // Comes after the closing, because stopping the wall runs unHideAllAds, which would put the
    // ads back over this page.
    hideAllAds();
    ++zengamenCnt;
    jishaZengamen->_start();
}

bool AdManager::isShownJishaZengamen() const {
    return jishaZengamen && jishaZengamen->isStart();
}

void AdManager::closeJishaZengamen() {
    discard(jishaZengamen);
}

void AdManager::useJishaWall(Picture haikei, Picture closeButton, Picture title) {
    jishaWallHaikei = std::move(haikei);
    jishaWallCloseButton = std::move(closeButton);
    jishaWallTitle = std::move(title);
}

void AdManager::showJishaWall() {
    if (!jishaWallHaikei) return logDebug("showJishaWall() @ 有効になっていません。");
    if (!mayComeUp(Coming::PROMOTION)) return logDebug("showJishaWall() @ セーブデータのエラー画面を表示中です。");
    if (!jishaWall) {
        jishaWall = std::make_shared<Appjisha>(
            *main, Appjisha::Pictures{jishaWallHaikei, jishaWallCloseButton, jishaWallTitle});
        jishaWall->setStopCallback([this] { unHideAllAds(); });
    }
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    jishaWall->_start();
}

bool AdManager::isShownJishaWall() const {
    return jishaWall && jishaWall->isStart();
}

void AdManager::closeJishaWall() {
    discard(jishaWall);
}

// The static interstitial

void AdManager::useInterAdMC(InterAdCallback start, InterAdCallback end) {
    interAdMC = std::make_shared<InterAdMC>(*main, *this);
    main->addChildAt(interAdMC, 0);
    interAdStartCallback = std::move(start);
    interAdEndCallback = std::move(end);
}

bool AdManager::isShownInterAdMC() const {
    return interAdMC && interAdMC->isUp();
}

bool AdManager::showInterAdMC(const std::string& interAdType) {
    if (!mayComeUp(Coming::INTERSTITIAL)) return false;
    interAdMC->open(interAdType);
    return true;
}

void AdManager::closeInterAdMC() {
    if (interAdMC) interAdMC->close();
}

void AdManager::keepTopInterAdMC() {
    if (interAdMC) interAdMC->keepTop();
}

void AdManager::setHouchiOn(bool on, int sec) {
    if (interAdMC) interAdMC->setHouchi(on, sec);
}

bool AdManager::getHouchiOn() const {
    return interAdMC && interAdMC->isEnabledHouchi();
}

void AdManager::setChudanFukkiOn(bool on) {
    if (interAdMC) interAdMC->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const {
    return interAdMC && interAdMC->isEnabledChudanFukki();
}

// Keeps both values for callInterAdEndCallback, which has no arguments, so a start with true and
// some type is answered by an end with the same pair.
void AdManager::callInterAdStartCallback(bool isVideoAd, const std::string& interAdType) {
    interAdIsVideo = isVideoAd;
    interAdType_ = interAdType;
    if (interAdStartCallback) interAdStartCallback(isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback() {
    // Cleared before the listener runs, so an ad started from inside it keeps its own type. An end
    // without a new start reports an empty type.
    const std::string kind = std::exchange(interAdType_, "");
    if (interAdEndCallback) interAdEndCallback(interAdIsVideo, kind);
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステの条件をリセットしました。");
    sceneChangeCount = 0;
    lastCMTime = nowSec();
    if (interAdMC) interAdMC->resetHouchiTime();
}

std::int64_t AdManager::nowSec() const {
    return main->platform.clock.unixMs() / 1000;
}

// Videos

bool AdManager::isReadyInterstitial() const {
    // Asking is not passive: when no video is loaded the driver may begin to load one.
    return maxAd->isReady(VideoKind::INTERSTITIAL);
}

bool AdManager::isReadyRewardedAd() const {
    return maxAd->isReady(VideoKind::REWARDED);
}

bool AdManager::isPlayingVideoAd() const {
    return maxAd->isPlayingVideoAd();
}

void AdManager::playInterstitial(const std::string& eventName, VideoAdCallback callback,
                                 const std::string& interAdType) {
    if (!mayComeUp(Coming::VIDEO)) return callback(VideoAdResult::FAILED);
    videos_->request(VideoKind::INTERSTITIAL, eventName, std::move(callback),
                     [&] { callInterAdStartCallback(true, interAdType); });
}

void AdManager::playRewardedAd(const std::string& eventName, VideoAdCallback callback) {
    if (!mayComeUp(Coming::VIDEO)) return callback(VideoAdResult::FAILED);
    videos_->request(VideoKind::REWARDED, eventName, std::move(callback));
}

int AdManager::getInterstitialViewsCount() const {
    return videos_->viewsCount(VideoKind::INTERSTITIAL);
}

int AdManager::getRewardedAdViewsCount() const {
    return videos_->viewsCount(VideoKind::REWARDED);
}

void AdManager::resetInterstitialViewsCount() {
    videos_->resetViewsCount(VideoKind::INTERSTITIAL);
}

void AdManager::resetRewardedAdViewsCount() {
    videos_->resetViewsCount(VideoKind::REWARDED);
}

void AdManager::setInterstitialLoadCallback(VideoLoadCallback callback) {
    maxAd->setLoadedCallback(VideoKind::INTERSTITIAL, std::move(callback));
}

void AdManager::setRewardedAdLoadCallback(VideoLoadCallback callback) {
    maxAd->setLoadedCallback(VideoKind::REWARDED, std::move(callback));
}

void AdManager::setVideoLoading(std::shared_ptr<DefaultVideoLoading> videoLoading) {
    videos_->setVideoLoading(std::move(videoLoading));
}

void AdManager::showVideoAdDebugger() {
    maxAd->showDebugger();
}

void AdManager::enableDebugMode(bool enable) {
    maxAd->setCreativeDebuggerEnabled(enable);
}

std::int64_t AdManager::getLastInterVideoSec() const {
    return videos_->secondsSinceLast(VideoKind::INTERSTITIAL);
}

std::int64_t AdManager::getLastRewardVideoSec() const {
    return videos_->secondsSinceLast(VideoKind::REWARDED);
}

// The network

void AdManager::setNetworkWatcher(bool isRegular, shell::SceneId failedScene, int /*intervalSec*/) {
    networkWatcher_->dispose();
    networkWatcher_ = std::make_unique<DummyNetworkWatcher>();
    isRegularNetworkCheck_ = isRegular;
    failedSceneClass_ = failedScene;
    // The pop-up and its close handler are made once. The handler reads failedSceneClass_ when it
    // runs, so a later call here still changes where the closing leads.
    if (networkErrorPop_) return;
    networkErrorPop_ = std::make_shared<DefaultNetworkErrorPop>();
    networkErrorClosed_ = networkErrorPop_->addOnCloseFunction([this] { returnToFailedScene(); });
}

void AdManager::returnToFailedScene() {
    // A second close during the scene change returns here. The optional read below has a value,
    // because the pop-up that leads here is created after failedSceneClass_ is set.
    if (std::exchange(transitioningFailedScene_, true)) return;
    main->sceneController->toScene(*failedSceneClass_);
    networkWatcher_->sendRequest();
    transitioningFailedScene_ = false;
}

bool AdManager::isNetworkReachable() const {
    return networkWatcher_->isNetworkReachable();
}

void AdManager::openNetworkErrorPop(engine::Container& mc_scene, engine::Point position) {
    if (!networkErrorPop_) return;
    mc_scene.addChild(networkErrorPop_);
    if (!networkErrorPop_->isOpen()) networkErrorPop_->open(position);
}

bool AdManager::isOpenNetworkErrorPop() const {
    return networkErrorPop_ && networkErrorPop_->isOpen();
}

}  // namespace ads
