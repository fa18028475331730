#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/SceneChangeAds.h"
#include "shell/SceneId.h"
#include "shell/SystemBaseClass.h"

namespace engine {
class BitmapData;
class DisplayObject;
}  // namespace engine

namespace ads {

/// The ad facade. It has no ad network behind it yet: no ad is ever ready, and every video fails.
class AdManager final : public shell::SystemBaseClass, public shell::SceneChangeAds {
public:
    using InterAdCallback = std::function<void(bool isVideoAd, const std::string& kubun)>;
    using Picture = std::shared_ptr<const engine::BitmapData>;

    explicit AdManager(const std::string& /*lang*/ = "ja", bool enableDebugLog = false,
                       tarnkit::IFLogger* logger = nullptr)
        : SystemBaseClass("AdManager", enableDebugLog, logger) {}

    void setup(const std::optional<std::string>& /*idfa*/, bool /*canRequestAds*/) {}
    void reset() { zengamenCnt = 0; }

    // Gates.
    bool isSinsaMode() const override { return false; }
    /// True when the app is not in store review.
    bool sinsaCheck() const { return !isSinsaMode(); }
    bool isNoAdMode() const override { return false; }
    void enableVideoAdSkipMode(bool enable = true) { skipsVideos_ = enable; }
    void setNetworkWatcher(bool /*isRegularNetworkCheck*/, shell::SceneId /*failedScene*/, int /*intervalSec*/ = 180) {}
    bool isNetworkReachable() const { return true; }

    // The banner and the rectangle.
    void showFooter() {}
    void closeFooter() {}
    void showRectan(engine::DisplayObject* /*target*/ = nullptr) {}
    void closeRectan() {}
    void hideAllAds() {}
    void unHideAllAds() override {}
    void closeAllAdsAndJisha() override {}

    // The maker's own pages.
    void useJishaZengamen(double /*haikeiAlpha*/ = 0.6) {}
    void showJishaZengamen() { ++zengamenCnt; }
    bool isShownJishaZengamen() const { return false; }
    void closeJishaZengamen() {}
    void useJishaWall(Picture /*haikei*/, Picture /*closeButton*/, Picture /*title*/) {}
    void showJishaWall() {}
    bool isShownJishaWall() const { return false; }
    void closeJishaWall() {}

    // The static interstitial.
    void useInterAdMC(InterAdCallback /*start*/ = {}, InterAdCallback /*end*/ = {}) {}
    bool isReadyInterAdRectan() const override { return false; }
    bool isShownInterAdMC() const override { return false; }
    bool showInterAdMC(const std::string& /*interAdType*/ = "Any") override { return false; }
    void closeInterAdMC() {}
    void keepTopInterAdMC() override {}
    void setHouchiOn(bool /*on*/, int /*sec*/ = -1) {}
    void setChudanFukkiOn(bool on) { chudanFukkiOn_ = on; }
    bool getChudanFukkiOn() const { return chudanFukkiOn_; }

    // Videos.
    bool isReadyInterstitial() const override { return false; }
    bool isPlayingInterstitial() const override { return false; }
    bool isPlayingVideoAd() const { return false; }
    void playInterstitial(const std::string& eventName, VideoAdCallback videoFinishedCallback,
                          const std::string& /*interAdType*/ = "Any") override {
        playRewardedAd(eventName, std::move(videoFinishedCallback));
    }
    void playRewardedAd(const std::string& /*eventName*/, VideoAdCallback callback) {
        callback(skipsVideos_ ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
    }
    int getInterstitialViewsCount() const { return 0; }
    int getRewardedAdViewsCount() const { return 0; }
    void resetInterstitialViewsCount() {}
    void resetRewardedAdViewsCount() {}

    // When the next interstitial is due.
    std::int64_t getLastInterSec() const { return 0; }
    std::int64_t getLastRewardVideoSec() const { return 0; }
    int getLastInterChangeCnt() const { return 0; }
    void addSceneChangeCnt() override {}
    void callInterAdEndCallback() override {}
    void resetInterAdCondition() override {}

    /// How often the full-screen promotion has been shown since launch or `reset`.
    int zengamenCnt = 0;

private:
    bool chudanFukkiOn_ = false;
    bool skipsVideos_ = false;
};

}  // namespace ads
