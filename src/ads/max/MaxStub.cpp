/*
 * Answers the ad extension's calls: the bare function name picks a lambda from functions_, which
 * moves dummy views on one layer and reports through send(). Both kinds of video share one view,
 * while the banner and the rectangle have their own. An Init or Create call has to come first, as
 * it stores the ad unit and makes the view; showing before that does nothing. A rewarded load is
 * the one step that takes time, counted in frames. The end of a video comes back through the
 * callback that showVideo() hands to the view.
 */
#include "ads/max/MaxStub.h"

#include "ads/max/Max.h"
#include "engine/Runtime.h"
#include "shell/Main.h"

namespace ads {

namespace {

using shell::Main;

// Throws when the argument is missing or is not a string.
const std::string& textAt(const platform::NativeArguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

}  // namespace

// The delay is cut to whole frames: 0.55 seconds at 30 frames a second would give 16.
MaxStub::MaxStub(engine::Runtime& runtime, double stubRVDelaySec, double adScale)
    : runtime_(runtime),
      rewardedDelayFrames_(static_cast<int>(stubRVDelaySec * engine::Runtime::DEFAULT_FRAME_RATE)),
      adScale_(adScale),
      layer_(runtime.stage().emplaceChild<engine::Container>()) {
    layer_->setName("Max_AdLayer");
    layer_->setTapEnabled(false);
    functions_["InitializeSdk"] = [this](Arguments) {
        started_ = true;
        // This event belongs to no ad unit, so its text reads "AdUnitID:null".
        send(MaxEvent::DID_INITIALIZE_SDK, "null");
    };
    serveVideos();
    serveBanner();
    serveRectangle();
}

// The part after the last dot counts, so "Max.ShowBanner" finds ShowBanner. Without a dot, rfind()
// gives npos, npos + 1 wraps to 0 and the whole name is used. A served function answers true even
// if it found no view to act on; an unknown one gives a default value.
platform::NativeValue MaxStub::call(const std::string& function, Arguments arguments) {
    const std::string name = function.substr(function.rfind('.') + 1);
    if (name == "IsInitializedSdk" || name == "IsReadyInterstitialAd") return started_;
    if (name == "IsReadyRewardedAd") return started_ && rewardedLoaded_;
    const auto served = functions_.find(name);
    if (served == functions_.end()) return {};
    served->second(arguments);
    return true;
}

void MaxStub::serveVideos() {
    functions_["InitInterstitialAd"] = [this](Arguments arguments) { initVideo(interstitialUnit_, arguments); };
    functions_["LoadInterstitialAd"] = [this](Arguments) { send(MaxEvent::DID_LOAD, interstitialUnit_); };
    functions_["ShowInterstitialAd"] = [this](Arguments) {
        showVideo("ダミー動画インタースティシャル", interstitialUnit_, false);
    };
    functions_["InitRewardedAd"] = [this](Arguments arguments) { initVideo(rewardedUnit_, arguments); };
    functions_["ShowRewardedAd"] = [this](Arguments) { showVideo("ダミー動画リワード", rewardedUnit_, true); };
    functions_["LoadRewardedAd"] = [this](Arguments) {
        rewardedLoaded_ = false;
        // A load requested during the wait joins it: the frames counted so far stay, and one
        // DID_LOAD answers both.
        if (!rewardedLoad_.isActive()) rewardedLoad_ = runtime_.onFrame([this] { loadRewardedFrame(); });
    };
}

void MaxStub::initVideo(std::string& unit, Arguments arguments) {
    unit = textAt(arguments, 0);
    if (!video_) video_ = std::make_shared<MaxStubVideoAdView>();
}

void MaxStub::loadRewardedFrame() {
    // The count rises before it is compared, so even a delay of 0 takes one frame.
    if (++rewardedWait_ < rewardedDelayFrames_) return;
    rewardedWait_ = 0;
    // The wait is closed before the event goes out, so a listener that loads again on DID_LOAD
    // starts a new count.
    rewardedLoad_.cancel();
    rewardedLoaded_ = true;
    send(MaxEvent::DID_LOAD, rewardedUnit_);
}

void MaxStub::showVideo(const char* title, const std::string& unit, bool rewarded) {
    using End = MaxStubVideoAdView::End;
    if (!video_) return;
    // The unit is captured by value, because the parameter refers to a member that a later Init
    // call overwrites.
    video_->prepare(title, unit, rewarded, [this, unit, rewarded](End end) {
        // The rewarded ad is used up however it ended, even by a failure, and must be loaded
        // again.
        if (rewarded) rewardedLoaded_ = false;
        video_->removeFromParent();
        send(end == End::FAILED ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, unit);
        if (end == End::REWARDED) send(MaxEvent::DID_REWARD_USER, unit);
    });
    layer_->addChild(video_);
    send(MaxEvent::DID_DISPLAY, unit);
}

void MaxStub::serveBanner() {
    functions_["CreateBanner"] = [this](Arguments arguments) {
        bannerUnit_ = textAt(arguments, 0);
        // A second Create keeps the view and the unit printed on it; the position and the unit
        // named in events do change.
        if (!banner_) banner_ = std::make_shared<MaxStubBannerAdView>(bannerUnit_, adScale_);
        placeBanner(textAt(arguments, 1));
        send(MaxEvent::DID_LOAD, bannerUnit_);
    };
    functions_["ShowBanner"] = [this](Arguments) {
        if (!banner_) return;
        layer_->addChild(banner_);
        banner_->startAutoRefresh();
        send(MaxEvent::DID_AD_EXPANDED, bannerUnit_);
    };
    functions_["HideBanner"] = [this](Arguments) {
        if (!banner_) return;
        banner_->removeFromParent();
        banner_->stopAutoRefresh();
        send(MaxEvent::DID_AD_COLLAPSED, bannerUnit_);
    };
    functions_["DestroyBanner"] = [this](Arguments) {
        // The exchanged pointer keeps the view alive until it has left its parent. No event is
        // sent, and Show and Hide do nothing until the next Create.
        if (banner_) std::exchange(banner_, nullptr)->removeFromParent();
    };
}

// Needs banner_. On a stage 1000 high, a banner 100 high gets y 0, 450 or 900; an unknown position
// throws before CreateBanner can send DID_LOAD.
void MaxStub::placeBanner(const std::string& position) {
    const double room = Main::stageHeight - banner_->adHeight;
    const std::map<std::string, double> tops{{MaxAdViewPosition::TOP_CENTER, 0},
                                             {MaxAdViewPosition::CENTERED, room / 2},
                                             {MaxAdViewPosition::BOTTOM_CENTER, room}};
    if (!tops.contains(position)) throw std::invalid_argument("Not supported ad position. adPosition: " + position);
    banner_->setY(tops.at(position));
}

void MaxStub::serveRectangle() {
    functions_["CreateMRec"] = [this](Arguments arguments) {
        rectangleUnit_ = textAt(arguments, 0);
        if (!rectangle_)
            rectangle_ = std::make_shared<MaxStubAdView>("Max_300x250", "ダミーレクタン広告", rectangleUnit_, adScale_);
        send(MaxEvent::DID_LOAD, rectangleUnit_);
    };
    functions_["UpdateMRecPosition"] = [this](Arguments arguments) {
        if (rectangle_)
            placeRectangle(std::get<double>(arguments.at(1)), std::get<int>(arguments.at(2)),
                           std::get<int>(arguments.at(3)));
    };
    functions_["ShowMRec"] = [this](Arguments) {
        if (!rectangle_) return;
        layer_->addChild(rectangle_);
        send(MaxEvent::DID_AD_EXPANDED, rectangleUnit_);
    };
    functions_["HideMRec"] = [this](Arguments) {
        if (!rectangle_) return;
        rectangle_->removeFromParent();
        send(MaxEvent::DID_AD_COLLAPSED, rectangleUnit_);
    };
    functions_["DestroyMRec"] = [this](Arguments) {
        if (rectangle_) std::exchange(rectangle_, nullptr)->removeFromParent();
    };
}

// pctWidth is a fraction of the stage's width. With a stage of 640, 0.75 and an area 600 wide, the
// scale is 480 / 600 = 0.8, and a centre at x 320 puts the left edge at 320 - 240 = 80.
void MaxStub::placeRectangle(double pctWidth, int centerX, int centerY) {
    const engine::Rect area = rectangle_->clip("area").localBounds();
    const double scale = Main::stageWidth * pctWidth / area.width;
    rectangle_->setScale(scale);
    rectangle_->setPosition({centerX - area.width * scale / 2, centerY - area.height * scale / 2});
}

}  // namespace ads
