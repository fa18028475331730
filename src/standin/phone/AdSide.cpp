/*
 * Answers the calls of the ad extension by function name. The constructor registers the handlers,
 * which change the state of a `Video` and queue events with `send`. The app therefore gets a
 * return value at once and the events at a later poll, in the order they were sent.
 */
#include "standin/phone/AdSide.h"

namespace standin {

namespace {

std::string named(const std::string& function) {
    return "jp.kestrune.Max." + function;
}

std::string about(const std::string& unit) {
    return "AdUnitID:" + unit + ", AdNetworkName:stand-in";
}

std::string unitIn(const platform::NativeArguments& arguments) {
    return std::get<std::string>(arguments.at(0));
}

}  // namespace

AdSide::AdSide(EventQueue& events) : NativeSide(events) {
    react(named("InitializeSdk"), [this] { send("didInitializeSdk"); });
    serve("InterstitialAd", interstitial_);
    serve("RewardedAd", rewarded_);
    // These two have no load call here: creating one reports it as loaded.
    for (const char* function : {"CreateBanner", "CreateMRec"}) {
        on(named(function), [this](const auto& arguments) {
            send("didLoad", about(unitIn(arguments)));
            return platform::NativeValue{};
        });
    }
}

// The handlers keep a reference to `video`, so it must live as long as they do; both callers pass
// a member.
void AdSide::serve(const std::string& kind, Video& video) {
    on(named("Init" + kind), [&video](const auto& arguments) {
        // Replaces the whole struct, which also sets `loaded` back to false.
        video = {unitIn(arguments)};
        return platform::NativeValue{};
    });
    on(named("IsReady" + kind), [&video](const auto&) { return video.loaded; });
    react(named("Load" + kind), [this, &video] { load(video); });
    on(named("Show" + kind), [this, &video](const auto&) { return show(video); });
}

void AdSide::load(Video& video) {
    const bool fails = &video == &rewarded_ && rewardedLoadFailures > 0;
    // Subtracts 1 for a failure and 0 otherwise. With a count of 2, two rewarded loads fail and
    // the third succeeds; interstitial loads use up nothing.
    rewardedLoadFailures -= fails;
    video.loaded = !fails;
    send(fails ? "didFailToLoad" : "didLoad", about(video.unit));
}

bool AdSide::show(Video& video) {
    video.loaded = false;
    // Must be set before the first `sendForVideo`, which takes the unit from here.
    shownUnit_ = video.unit;
    sendForVideo("didDisplay");
    // A held video has only been displayed; the reward and the hiding are left to the test.
    if (holdsVideos) return true;
    if (&video == &rewarded_) sendForVideo("didRewardUser");
    sendForVideo("didHide");
    return true;
}

void AdSide::sendForVideo(std::string code) {
    send(std::move(code), about(shownUnit_));
}

}  // namespace standin
