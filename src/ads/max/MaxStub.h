#pragma once

#include <map>

#include "ads/max/MaxStubViews.h"
#include "platform/NativeExtensions.h"

namespace engine {
class Runtime;
}

namespace ads {

/// Plays the ad extension's native side on a desktop, with dummy views on a layer above the whole app.
/// Unlike a phone it sends its events inside the call, and takes the rectangle's centre in stage units.
class MaxStub final : public platform::NativeContext {
public:
    MaxStub(engine::Runtime& runtime, double stubRVDelaySec, double adScale);
    ~MaxStub() override { layer_->removeFromParent(); }

    platform::NativeValue call(const std::string& function, const platform::NativeArguments& arguments) override;

private:
    using Arguments = const platform::NativeArguments&;

    void serveVideos();
    void initVideo(std::string& unit, Arguments arguments);
    void serveBanner();
    void serveRectangle();
    void send(const char* code, const std::string& unit) const { status.emit(code, "AdUnitID:" + unit); }

    void showVideo(const char* title, const std::string& unit, bool rewarded);
    void loadRewardedFrame();
    void placeBanner(const std::string& position);
    void placeRectangle(double pctWidth, int centerX, int centerY);

    engine::Runtime& runtime_;
    const int rewardedDelayFrames_;
    const double adScale_;
    const std::shared_ptr<engine::Container> layer_;
    std::map<std::string, std::function<void(Arguments)>> functions_;
    std::shared_ptr<MaxStubVideoAdView> video_;
    std::shared_ptr<MaxStubBannerAdView> banner_;
    std::shared_ptr<MaxStubAdView> rectangle_;
    std::string interstitialUnit_ = "null", rewardedUnit_ = "null", bannerUnit_, rectangleUnit_;
    bool started_ = false;
    bool rewardedLoaded_ = false;
    int rewardedWait_ = 0;
    engine::Subscription rewardedLoad_;
};

}  // namespace ads
