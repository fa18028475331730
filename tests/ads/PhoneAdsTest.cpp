#include "ads/AdsFixture.h"
#include "ads/AppLovinMax.h"
#include "ads/max/MaxEvent.h"
#include "services/MyTenjin.h"
#include "shell/MainShori.h"

namespace ads {
namespace {

using enum VideoAdResult;

const std::string NATIVE = "jp.kestrune.Max.";

class PhoneAds : public AdsFixture {
protected:
    PhoneAds() : AdsFixture({.device = DeviceKind::IOS}) {}

    std::size_t callsOf(const std::string& function) const { return native.callsOf(NATIVE + function).size(); }
    void relaunch() {
        native.calls.clear();
        launch();
    }

    standin::AdSide& native = app.device.phone.ads;
};

TEST_F(PhoneAds, EveryWayInWhichARewardedVideoEnds) {
    // Fifteen seconds count as watched even without a reward event: a plain "didHide" gives
    // FINISHED after 15 and CANCELED after 14. Before that, a reward or a click is enough. A
    // display failure fails after 1 second but finishes after 15.
    const struct {
        int seconds;
        std::vector<std::string> events;
        VideoAdResult result;
    } cases[] = {
        {1, {"didRewardUser", "didHide"}, FINISHED}, {1, {"didHide", "didRewardUser"}, FINISHED},
        {1, {"didClick", "didHide"}, FINISHED},      {15, {"didHide"}, FINISHED},
        {15, {"didFailToDisplay"}, FINISHED},        {14, {"didHide"}, CANCELED},
        {1, {"didHide", "didHide"}, CANCELED},       {1, {"didFailToDisplay"}, FAILED},
    };
    native.holdsVideos = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.events));
        requestReward();
        app.step(c.seconds * SECOND);
        ASSERT_TRUE(isSuspended());
        for (const std::string& event : c.events)
            native.sendForVideo(event);
        // The reward may come after "didHide", so the result is read only after a wait.
        app.step(2 * SECOND);
        // Empties the list for the next case. Comparing all of it also shows that a second
        // "didHide" brings no second result.
        EXPECT_EQ(std::exchange(results, {}), Results{c.result});
        EXPECT_FALSE(isSuspended());
    }
    // The five cases that end in FINISHED count as views, the two canceled ones and the failed one
    // do not.
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 5);
}

TEST_F(PhoneAds, AVideoThatDoesNotStartFailsAndTheGameGoesOn) {
    native.answer(NATIVE + "ShowRewardedAd", false);
    native.answer(NATIVE + "ShowInterstitialAd", false);
    requestReward();
    ads().playInterstitial("Test", record());
    // No step comes before this, so a refused show must report within the call itself.
    EXPECT_EQ(results, (Results{FAILED, FAILED}));
    EXPECT_FALSE(isSuspended());
}

TEST_F(PhoneAds, FailedLoadsAreRetriedEverMoreSlowlyAndTheWaitTimesOut) {
    native.rewardedLoadFailures = 100;
    requestReward();
    ASSERT_TRUE(app.waitUntil([&] { return !results.empty(); }));
    requestReward();

    std::vector<long> gaps;
    while (gaps.size() < 5) {
        const std::size_t loads = callsOf("LoadRewardedAd");
        const std::int64_t since = app.device.clock.elapsedMs();
        ASSERT_TRUE(app.waitUntil([&] { return callsOf("LoadRewardedAd") > loads; }));
        // Rounded to seconds, as a retry is only noticed at a step. The waits double from 2 to 16
        // and then stay there.
        gaps.push_back(std::lround((app.device.clock.elapsedMs() - since) / 1000.0));
    }
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 16));
    // The first request ends in FINISHED although no load succeeded; the second ends in TIMEOUT.
    EXPECT_EQ(results, (Results{FINISHED, TIMEOUT}));
    forgiveErrors();
}

TEST_F(PhoneAds, ARetryThatFallsDueWhileTheAppIsAwayWaitsForItsReturn) {
    native.rewardedLoadFailures = 1;
    requestReward();
    ASSERT_TRUE(app.waitUntil([&] { return !results.empty(); }));
    app.step();
    app.suspend();
    app.passTime(60'000);
    // Counted right before the return, so the one further load comes from `resume()` itself,
    // without a step.
    const std::size_t loads = callsOf("LoadRewardedAd");
    app.resume();
    EXPECT_EQ(callsOf("LoadRewardedAd"), loads + 1);
    forgiveErrors();
}

TEST_F(PhoneAds, ALoadListenerHearsEveryResultOfItsKindEvenIfItThrows) {
    std::vector<bool> heard;
    ads().setInterstitialLoadCallback([](bool) { ADD_FAILURE() << "no interstitial was loaded"; });
    ads().setRewardedAdLoadCallback([&](bool success) {
        // Recorded before the throw. The second entry shows that the first exception neither
        // detached the listener nor stopped the retry.
        heard.push_back(success);
        throw std::runtime_error("a careless listener");
    });
    native.rewardedLoadFailures = 1;
    requestReward();
    EXPECT_TRUE(app.waitUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    EXPECT_TRUE(app.device.log.contains("a careless listener"));
    forgiveErrors();
}

TEST_F(PhoneAds, ADisposedDriverDestroysItsViewsAndCallsNoMore) {
    struct : AppLovinMax::Owner {
        bool shouldLoadFooter() const override { return true; }
        bool shouldLoadRectan() const override { return true; }
        bool shouldLoadVideo(VideoKind) const override { return true; }
        bool isShownRectan() const override { return false; }
        void willPlayVideo() override {}
        void finishedVideo(VideoKind, VideoAdResult) override {}
    } owner;
    app.device.api.answer("/api_v1/get_max.php", "max_ban_ios=b&max_rec_ios=r");
    AppLovinMax driver(owner);
    driver.setIDFA("id");
    driver.setCanRequestAds(true);
    ASSERT_TRUE(app.waitUntil([&] { return driver.isReadyBanner(); }));

    native.calls.clear();
    driver.dispose();
    driver.dispose();
    driver.setCanRequestAds(true);
    driver.showBanner();
    driver.setMute(true);
    EXPECT_EQ(callsOf("DestroyBanner"), 1U);
    EXPECT_EQ(callsOf("DestroyMRec"), 1U);
    // The second `dispose()` and the three calls after it add nothing to the two destroys.
    EXPECT_EQ(native.calls.size(), 2U);
}

TEST_F(PhoneAds, RevenueIsAddedToTheStoredTotalUnlessItIsNoNumber) {
    // One NaN would turn the whole sum into NaN, so that report is left out: 0.25 + 0.5 = 0.75.
    for (const std::string revenue : {"0.25", "NaN", "0.5"})
        native.send("didPayRevenue", "AdUnitID:banner,Revenue:" + revenue);
    app.step();
    EXPECT_DOUBLE_EQ(app.main().mainShori->tenjin->getAdRevenue(), 0.75);
}

TEST_F(PhoneAds, AServerErrorInPlaceOfTheUnitIdsIsAskedAgain) {
    bool isDown = true;
    app.device.http.handler = [&](const platform::HttpRequest& request) {
        const bool fails = isDown && request.url.find("get_max.php") != std::string::npos;
        return fails ? platform::HttpResponse{.status = 503} : app.device.api.handle(request);
    };
    relaunch();
    EXPECT_EQ(callsOf("InitializeSdk"), 0U);
    isDown = false;
    app.step(6 * SECOND);
    EXPECT_EQ(callsOf("InitializeSdk"), 1U);
    EXPECT_TRUE(ads().isReadyRewardedAd());
    EXPECT_FALSE(app.device.log.contains(*app.device.phone.advertisingId.identifier));
    forgiveErrors();
}

TEST_F(PhoneAds, OnlyTheVersionInStoreReviewGoesWithoutAds) {
    const std::string version = app.main().mainShori->vNo;
    // The reply must equal the running version to the character; a trailing line break already
    // makes it another one. Only the banner depends on this, as rewarded videos are ready either
    // way.
    const std::pair<std::string, bool> cases[] = {{"sinsei_v_no=" + version, true},
                                                  {"sinsei_v_no=" + version + "\n", false},
                                                  {"sinsei_v_no=0.0.1", false},
                                                  {"", true}};
    for (const auto& [reply, isInReview] : cases) {
        SCOPED_TRACE(reply);
        app.device.api.answer("/api_v1/get_shinsei.php", reply);
        relaunch();
        EXPECT_EQ(ads().isSinsaMode(), isInReview);
        EXPECT_EQ(callsOf("CreateBanner"), isInReview ? 0U : 1U);
        EXPECT_TRUE(ads().isReadyRewardedAd());
    }
    forgiveErrors();
}

TEST(MaxEvent, ReadsItsFieldsAndOnlyAFiniteRevenue) {
    // Spaces around keys and values go, the one inside "Some Net" stays. Unknown keys are skipped
    // and absent fields are empty.
    const MaxEvent event = MaxEvent::parse("didLoad", "AdUnitID:abc , Unknown:1,  AdNetworkName:Some Net,ErrorCode:-5");
    EXPECT_EQ(event.adUnitID, "abc");
    EXPECT_EQ(event.adNetworkName, "Some Net");
    EXPECT_EQ(event.errorCode, "-5");
    EXPECT_EQ(event.placement, "");

    // Text that is not a finite number as a whole gives 0: "1e999" overflows a double, and "3
    // dollars" does not count as 3.
    const std::pair<std::string, double> revenues[] = {{"0.25", 0.25}, {"1.5E-4", 1.5e-4}, {"NaN", 0}, {"inf", 0},
                                                       {"1e999", 0},   {"3 dollars", 0},   {"", 0}};
    for (const auto& [text, revenue] : revenues) {
        EXPECT_EQ(MaxEvent::parse("didPayRevenue", "Revenue:" + text).revenue(), revenue) << text;
    }
}

}  // namespace
}  // namespace ads
