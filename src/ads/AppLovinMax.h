#pragma once

#include <optional>

#include "ads/VideoAdResult.h"
#include "ads/max/Max.h"
#include "engine/Geometry.h"
#include "engine/Subscription.h"
#include "shell/SystemBaseClass.h"

namespace server {
class ApiHelper;
}

namespace ads {

/// Drives the mediation SDK. It fetches the unit ids, starts the SDK once those, the advertising identifier and the
/// player's consent are all there, keeps both kinds of video loaded, and turns the SDK's events into results.
class AppLovinMax final : public shell::SystemBaseClass {
public:
    static constexpr const char* VERSION = "2.0.0.0";

    /// What the driver needs of the facade.
    class Owner {
    public:
        virtual bool shouldLoadFooter() const = 0;
        virtual bool shouldLoadRectan() const = 0;
        virtual bool shouldLoadVideo(VideoKind kind) const = 0;
        virtual bool isShownRectan() const = 0;
        virtual void willPlayVideo() = 0;
        virtual void finishedVideo(VideoKind kind, VideoAdResult result) = 0;

    protected:
        ~Owner() = default;
    };

    explicit AppLovinMax(Owner& owner, bool enableDebug = false);
    ~AppLovinMax() override;

    /// May be called again, with better answers.
    void setup(std::optional<std::string> idfa, bool canRequestAds);
    void setIDFA(std::optional<std::string> value) { setup(std::move(value), canRequestAds); }
    void setCanRequestAds(bool consents) { setup(idfa, consents); }
    const std::optional<std::string>& identifier() const { return idfa; }
    /// Starts the loads whose retries fell due while the app was away.
    void onActivate() override;
    void onDeactivate() override;
    /// Ends every request and timer, destroys the views and closes the extension.
    void dispose() override;

    // These do nothing until the SDK's start has begun.
    void showDebugger() { extension.showMediationDebugger(); }
    void setCreativeDebuggerEnabled(bool enable) { extension.setCreativeDebuggerEnabled(enable); }
    bool isMuted() { return extension.isMuted(); }
    void setMute(bool enable) { extension.setMute(enable); }

    /// Starts a load when nothing is loaded.
    bool isReady(VideoKind kind);
    /// The video must be ready and none playing. The owner hears of its end exactly once.
    void play(VideoKind kind);
    bool isPlayingVideoAd() const { return playing_ != nullptr; }
    bool isFinishedVideoAd() const { return _isFinishedVideoAd; }
    /// The listener hears of every load of that kind. What it throws is logged.
    void setLoadedCallback(VideoKind kind, VideoLoadCallback callback) { videoOf(kind).onLoaded = std::move(callback); }

    void setUseHeaderBanner(bool useHeader);
    bool isReadyBanner() const { return checkReady(adUnitIdBN) && isLoadedBanner; }
    void showBanner();
    void hideBanner();

    bool isReadyMRec() const { return checkReady(adUnitIdMR) && isLoadedMRec; }
    /// In stage units.
    void showMRec(double width, engine::Point centre);
    void hideMRec();

private:
    /// One kind of video: the wrapper's functions for it, and how its loading stands.
    struct Video {
        VideoKind kind;
        const char* adType;
        void (Max::*init)(Max::Text);
        bool (Max::*isLoaded)();
        void (Max::*load)();
        bool (Max::*show)();

        std::string unit;
        bool loading = false;
        /// A retry waits for the app to come back.
        bool parked = false;
        int retryAttempt = 0;
        engine::Subscription retryTimer;
        VideoLoadCallback onLoaded;
    };

    Video& videoOf(VideoKind kind) { return kind == VideoKind::REWARDED ? rewarded_ : interstitial_; }
    bool checkReady(const std::string& unit) const { return isInitializedSDK && !unit.empty(); }

    void readUnitIds(const std::string& reply);
    void startSdk();
    void onSdkStarted();
    void createBanner();
    void placeMRec();

    void load(Video& video);
    void onLoadResult(Video& video, const MaxEvent& event);
    void retryLater(Video& video);
    void tellLoadListener(const Video& video, bool success);

    void onEvent(const MaxEvent& event);
    void onVideoEvent(Video& video, const MaxEvent& event);
    void rewardByTime();
    void onVideoEnded(const Video& video, bool failed);
    void finish(VideoAdResult result);

    Owner& owner_;
    Max extension;
    platform::Subscription events_;
    std::unique_ptr<server::ApiHelper> apiHelper;
    std::optional<std::string> idfa;
    bool canRequestAds = false;
    bool isCompletedApi = false;
    bool isInitializingSDK = false;
    bool isInitializedSDK = false;

    Video interstitial_;
    Video rewarded_;
    /// From the play until its result, the second after a rewarded video's close included.
    Video* playing_ = nullptr;
    bool _isFinishedVideoAd = false;
    bool isGiveReward = false;
    std::optional<std::int64_t> rewardStartTime;
    engine::Subscription rewardCallbackDelayTimer;

    std::string adUnitIdBN;
    std::string adUnitIdMR;
    bool isLoadedBanner = false;
    bool isLoadedMRec = false;
    bool useHeaderBanner = false;
    double pctMrecWidth = 1;
    engine::Point mrecCenter;
};

}  // namespace ads
