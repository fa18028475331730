#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/InterAdType.h"
#include "ads/VideoAdResult.h"
#include "engine/Geometry.h"
#include "platform/Subscription.h"
#include "shell/SceneChangeAds.h"
#include "shell/SceneId.h"
#include "shell/SystemBaseClass.h"

namespace engine {
class BitmapData;
class Container;
class DisplayObject;
}  // namespace engine
namespace server {
class ApiHelper;
}

namespace ads {

class AppLovinMax;
class Appjisha;
class DefaultNetworkErrorPop;
class DefaultVideoLoading;
class INetworkWatcher;
class InterAdMC;
class VideoAds;
class Zengamen;

/// The one object through which the app shows, hides and asks about ads. It holds the gates and what is wanted on the
/// screen; the driver, the video requests and each screen are collaborators of their own.
class AdManager final : public shell::SystemBaseClass, public shell::SceneChangeAds {
public:
    using InterAdCallback = std::function<void(bool isVideoAd, const std::string& kubun)>;
    using Picture = std::shared_ptr<const engine::BitmapData>;

    explicit AdManager(std::string lang = "ja", bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);
    ~AdManager() override;

    /// Lets the SDK start, once there is an identifier and consent. May be called more than once.
    void setup(const std::optional<std::string>& idfa, bool canRequestAds);
    const std::optional<std::string>& IDFA() const;
    void onActivate() override;
    void onDeactivate() override;
    /// For a restart at the title.
    void reset();

    // Gates. In store review and in no-ads mode only rewarded videos and the maker's own pages are shown.
    bool isSinsaMode() const override { return _isSinsaMode; }
    /// True when the app is not in store review.
    bool sinsaCheck() const { return !isSinsaMode(); }
    bool isNoAdMode() const override;
    void enableNoAdsMode();
    void disableNoAdsMode();
    /// Every video counts as watched at once.
    void enableVideoAdSkipMode(bool enable = true);
    bool isVideoAdSkipMode() const;
    /// No ad is ready, as on a device that gets none.
    void enableAdFailureMode(bool enable = true);
    bool isAdFailureMode() const;
    bool shouldLoadFooter() const { return !isGated(); }
    bool shouldLoadRectan() const { return !isGated(); }
    bool shouldLoadInterstitial() const { return !isGated(); }
    bool shouldLoadRewardedAd() const { return true; }
    /// What can come up over the app.
    enum class Coming { VIEW, PROMOTION, INTERSTITIAL, IDLE_INTERSTITIAL, VIDEO };
    /// Whether `what` may come up now, as far as the facade's modes and the save's error screen go: nothing comes
    /// over that screen, which covers the app. The one who shows it checks the rest.
    bool mayComeUp(Coming what) const;

    // The one banner.
    void showFooter() { showBanner(Banner::FOOTER); }
    void showHeader() { showBanner(Banner::HEADER); }
    void closeFooter() { closeBanner(Banner::FOOTER); }
    void closeHeader() { closeBanner(Banner::HEADER); }
    bool isShownFooter() const { return banner_ == Banner::FOOTER; }
    bool isShownHeader() const { return banner_ == Banner::HEADER; }
    bool isReadyFooter() const;
    bool isReadyHeader() const { return isReadyFooter(); }

    // The one rectangle, which the result and the static interstitial may both claim. `target` marks its place;
    // without one it goes where it last was for that owner.
    void showRectan(engine::DisplayObject* target = nullptr) { claim(resultSlot_, target); }
    void closeRectan() { release(resultSlot_, interAdSlot_); }
    void showInterAdRectan(engine::DisplayObject* target = nullptr) { claim(interAdSlot_, target); }
    void closeInterAdRectan() { release(interAdSlot_, resultSlot_); }
    bool isShownRectan() const { return resultSlot_.claimed; }
    bool isReadyRectan() const;
    bool isReadyInterAdRectan() const override { return isReadyRectan(); }

    /// Hides the banner and the rectangle, and remembers that they are wanted.
    void hideAllAds();
    void unHideAllAds() override;
    /// Also ends the wait for a rewarded video.
    void closeAllAdsAndJisha() override;

    // The maker's own pages. Closing one through the facade discards it.
    void useJishaZengamen(double haikeiAlpha = 0.6);
    void showJishaZengamen();
    bool isShownJishaZengamen() const;
    void closeJishaZengamen();
    void useJishaWall(Picture haikei, Picture closeButton, Picture title);
    void showJishaWall();
    bool isShownJishaWall() const;
    void closeJishaWall();

    // The static interstitial.
    void useInterAdMC(InterAdCallback start = {}, InterAdCallback end = {});
    /// The master switch, which `showInterAdMC` obeys. The idle check has a switch of its own.
    void enableInterAdMC() { isEnableInterAd = true; }
    void disableInterAdMC() { isEnableInterAd = false; }
    bool isShownInterAdMC() const override;
    /// False when a gate refuses it. The caller asks `isReadyInterAdRectan` first.
    bool showInterAdMC(const std::string& interAdType = InterAdType::ANY) override;
    void closeInterAdMC();
    void keepTopInterAdMC() override;
    void setHouchiOn(bool on, int sec = -1);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    void callInterAdStartCallback(bool isVideoAd, const std::string& interAdType);
    void callInterAdEndCallback() override;
    void interAdClosedCallback() {}

    // Videos. Each request is answered exactly once; one made while another is pending fails.
    bool isReadyInterstitial() const override;
    bool isReadyRewardedAd() const;
    bool isPlayingInterstitial() const override { return isPlayingVideoAd(); }
    bool isPlayingRewardedAd() const { return isPlayingVideoAd(); }
    bool isPlayingVideoAd() const;
    void playInterstitial(const std::string& eventName, VideoAdCallback videoFinishedCallback,
                          const std::string& interAdType = InterAdType::ANY) override;
    void playRewardedAd(const std::string& eventName, VideoAdCallback callback);
    int getInterstitialViewsCount() const;
    int getRewardedAdViewsCount() const;
    void resetInterstitialViewsCount();
    void resetRewardedAdViewsCount();
    /// The listener hears of every load of its kind.
    void setInterstitialLoadCallback(VideoLoadCallback callback);
    void setRewardedAdLoadCallback(VideoLoadCallback callback);
    /// Replaces the pop-up behind which a rewarded video is waited for.
    void setVideoLoading(std::shared_ptr<DefaultVideoLoading> videoLoading);
    /// The SDK's mediation debugger, and its creative debugger.
    void showVideoAdDebugger();
    void enableDebugMode(bool enable = true);

    // When the next interstitial is due.
    std::int64_t getLastInterSec() const { return nowSec() - lastCMTime; }
    std::int64_t getLastInterVideoSec() const;
    std::int64_t getLastRewardVideoSec() const;
    int getLastInterChangeCnt() const { return sceneChangeCount; }
    void addSceneChangeCnt() override { ++sceneChangeCount; }
    void resetInterAdCondition() override;

    // The network. The watcher that is installed always finds it reachable.
    void setNetworkWatcher(bool isRegularNetworkCheck, shell::SceneId failedSceneClass, int intervalSec = 180);
    bool isNetworkReachable() const override;
    bool isRegularNetworkCheck() const override { return isRegularNetworkCheck_; }
    std::optional<shell::SceneId> failedSceneClass() const override { return failedSceneClass_; }
    bool transitioningFailedScene() const override { return transitioningFailedScene_; }
    /// Closing the pop-up leads to the scene given to `setNetworkWatcher`.
    void openNetworkErrorPop(engine::Container& mc_scene, engine::Point position = {}) override;
    bool isOpenNetworkErrorPop() const override;

    // Older names, which new code does not use.
    bool _is_disp_jishaZengamen() const { return isShownJishaZengamen(); }
    void _start_jishaZengamen() { showJishaZengamen(); }
    void _stop_jishaZengamen() { closeJishaZengamen(); }
    bool _is_disp_jishaWall() const { return isShownJishaWall(); }
    void _start_jishaWall() { showJishaWall(); }
    void _stop_jishaWall() { closeJishaWall(); }
    bool _is_disp_interAdMC() const { return isShownInterAdMC(); }
    bool _start_interAdMC(const std::string& interAdType = InterAdType::ANY) { return showInterAdMC(interAdType); }
    void _stop_interAdMC() { closeInterAdMC(); }
    void _adStopAll() { warnOfOldName("_adStopAll").closeAllAdsAndJisha(); }
    void _adActiveAll() { warnOfOldName("_adActiveAll").unHideAllAds(); }
    void _adChudanAll() { warnOfOldName("_adChudanAll").hideAllAds(); }
    void _adReloadAll() { warnOfOldName("_adReloadAll"); }
    void setHouchiDispSec(int /*sec*/) {}

    /// How often the full-screen promotion has been shown since launch or `reset`.
    int zengamenCnt = 0;

private:
    class DriverOwner;
    enum class Banner { NONE, FOOTER, HEADER };
    struct Slot {
        bool claimed = false;
        engine::Point centre;
        double width = 0;
    };

    void checkForStoreReview();
    void judgeStoreReview(std::string reply);
    bool isGated() const { return isSinsaMode() || isNoAdMode(); }
    void showBanner(Banner place);
    void closeBanner(Banner place);
    void claim(Slot& slot, const engine::DisplayObject* target);
    void release(Slot& slot, const Slot& other);
    std::int64_t nowSec() const;
    void returnToFailedScene();
    AdManager& warnOfOldName(std::string_view operation);

    const std::string lang;
    std::unique_ptr<DriverOwner> driverOwner_;
    std::unique_ptr<AppLovinMax> maxAd;
    std::unique_ptr<VideoAds> videos_;
    std::unique_ptr<server::ApiHelper> sinsaApi;
    bool _isSinsaMode = false;

    Banner banner_ = Banner::NONE;
    Slot resultSlot_;
    Slot interAdSlot_;

    std::shared_ptr<InterAdMC> interAdMC;
    bool isEnableInterAd = true;
    InterAdCallback interAdStartCallback;
    InterAdCallback interAdEndCallback;
    bool interAdIsVideo = false;
    std::string interAdType_;
    std::int64_t lastCMTime;
    int sceneChangeCount = 0;

    /// Set once the promotion is enabled.
    std::optional<double> jishaZengamenHaikeiAlpha;
    std::shared_ptr<Zengamen> jishaZengamen;
    Picture jishaWallHaikei, jishaWallCloseButton, jishaWallTitle;
    std::shared_ptr<Appjisha> jishaWall;

    std::unique_ptr<INetworkWatcher> networkWatcher_;
    std::shared_ptr<DefaultNetworkErrorPop> networkErrorPop_;
    platform::Subscription networkErrorClosed_;
    bool isRegularNetworkCheck_ = false;
    std::optional<shell::SceneId> failedSceneClass_;
    bool transitioningFailedScene_ = false;
};

}  // namespace ads
