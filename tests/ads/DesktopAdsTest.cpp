#include "ads/AdsFixture.h"
#include "ads/DefaultVideoLoading.h"
#include "ads/max/Max.h"
#include "ads/network/NetworkWatcher.h"
#include "game/GameScene.h"
#include "save/ErrorScreen.h"
#include "shell/EffectMC.h"
#include "stage/STAGE_BASE.h"

namespace ads {
namespace {

using enum VideoAdResult;

class DesktopAds : public AdsFixture {
protected:
    using AdsFixture::AdsFixture;

    // Looked up anew on each call, so a pointer should not be kept across steps in which the ad
    // may go or be replaced.
    engine::Clip* dummy(const std::string& name) const {
        return dynamic_cast<engine::Clip*>(app.runtime().stage().find("Max_AdLayer." + name));
    }
    engine::Clip* video() const { return dummy("Max_VIDEO_AD"); }
    engine::Clip* banner() const { return dummy("Max_320x50"); }
    engine::Clip* rectangle() const { return dummy("Max_300x250"); }

    // Waits for the video, checks that the game stands still behind it, then taps one of its
    // buttons and checks that the game runs again. A failed ASSERT here leaves only this helper,
    // and the test that called it goes on.
    void answerVideo(const std::string& button) {
        ASSERT_TRUE(app.waitUntil([&] { return video() != nullptr; }));
        ASSERT_TRUE(isSuspended());
        app.tap(video()->clip(button));
        app.step(2 * SECOND);
        EXPECT_FALSE(isSuspended());
    }
    // Enters stage 3 and goes through the menu and the hint pop-up to the button that asks for a
    // rewarded video. It stops there, so that each test can answer the video in its own way.
    void askForTheFirstHint() {
        enterStage3();
        tap("headerPop.header._menuBtn");
        tap("MenuPop._dialogMC._hintBtn");
        tap("HintPop._dialogMC._hint1Btn");
        tap("HintPop.KaihoPop._dialogMC._adBtn");
    }
    // Hints are filed under the stage's save number, so the stage number 3 has to be converted
    // first.
    bool hasTheFirstHint() const { return pro().getHintKaihoFlg(app.main().tables->getSaveNo(3), 1) > 0; }
    /// The next video takes five seconds to load.
    void useUpTheLoadedVideo() {
        requestReward();
        answerVideo("cancelBtn");
        // Drops the result of this cancelled video, so that a test counts only its own requests.
        results.clear();
    }
    void reachTheResult() {
        // Sets the stage's end tag directly instead of playing the stage through.
        app.scene<game::GameScene>().stage().endTag = "CLEAR1";
        ASSERT_TRUE(app.waitUntil([&] { return rectangle() != nullptr; }));
        app.step(5 * SECOND);
    }
};

// A cancelled video must leave the hint locked and the button usable, so the same pop-up is tapped
// a second time.
TEST_F(DesktopAds, WatchingTheDummyVideoUnlocksAHintForGood) {
    askForTheFirstHint();
    answerVideo("cancelBtn");
    EXPECT_FALSE(hasTheFirstHint());

    tap("HintPop.KaihoPop._dialogMC._adBtn");
    answerVideo("rewardBtn");
    EXPECT_EQ(text("HintPop._dialogMC._hint1Btn._noTxt"), "ヒント1");
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 1);
    // The hint must outlast the end of the app, not just the running scene.
    app.kill();
    app.start();
    EXPECT_TRUE(hasTheFirstHint());
}

TEST_F(DesktopAds, AVideoThatFailsShowsTheNotice) {
    askForTheFirstHint();
    answerVideo("failBtn");
    EXPECT_TRUE(part("HintPop.NoAdPop").visible());
    EXPECT_FALSE(hasTheFirstHint());
}

TEST_F(DesktopAds, LeavingTheStageWhileItsHintVideoLoadsPlaysNothing) {
    enterStage3();
    tap("headerPop.header._menuBtn");
    tap("MenuPop._dialogMC._hintBtn");
    tap("HintPop._dialogMC._hint1Btn");
    // Done with the hint pop-up already open, so that the tap that follows meets a video still
    // loading.
    useUpTheLoadedVideo();
    tap("HintPop.KaihoPop._dialogMC._adBtn");
    ASSERT_FALSE(video());
    app.pressBackKey();
    // Ten seconds is twice the loading time, so a video that was merely late would be caught.
    EXPECT_FALSE(app.waitUntil([&] { return video() != nullptr; }, 10 * SECOND));
    EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::SELECT);
    EXPECT_FALSE(hasTheFirstHint());
}

// `results` keeps growing through both halves: one entry after the button, a second after the
// change of scene.
TEST_F(DesktopAds, TheWaitEndsAsCancelledByItsButtonOrByAChangeOfScene) {
    useUpTheLoadedVideo();
    requestReward();
    app.tap(app.main().clip("DefaultVideoLoading.cancelButton"));
    EXPECT_EQ(results, Results{CANCELED});

    requestReward();
    goTo(SceneId::STICKER);
    app.step(10 * SECOND);
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the comma between the braces.
    EXPECT_EQ(results, (Results{CANCELED, CANCELED}));
    EXPECT_FALSE(video());
}

TEST_F(DesktopAds, ASecondRequestFailsAndLeavesTheFirstAlone) {
    requestReward();
    Results second;
    // A request of the other kind, with a list of its own, shows that the two kinds share one turn
    // and that each caller gets only its own result.
    ads().playInterstitial("Test", [&](VideoAdResult result) { second.push_back(result); });
    answerVideo("rewardBtn");
    EXPECT_EQ(second, Results{FAILED});
    EXPECT_EQ(results, Results{FINISHED});
}

// Sharing from the menu comes first because no rectangle is up there. That earlier round must not
// spoil the return of the rectangle on the result.
TEST_F(DesktopAds, SharingFromTheResultBringsItsRectangleBackEvenAfterSharingFromTheMenu) {
    enterStage3();
    tap("headerPop.header._menuBtn");
    tap("MenuPop._dialogMC._shareBtn");
    tap("StageSharePop._dialogMC._stageShare._closeBtn");
    tap("MenuPop._dialogMC._closeBtn");
    EXPECT_TRUE(banner() && !rectangle());

    reachTheResult();
    EXPECT_FALSE(banner());
    tap("ResultPop._dialogMC.StageClear._shareBtn");
    EXPECT_FALSE(rectangle());
    tap("StageSharePop._dialogMC._stageShare._closeBtn");
    EXPECT_TRUE(rectangle());
}

// TEST_F builds its fixture without arguments, so the screen size has to be fixed in a class of
// its own.
struct LargeWindowAds : DesktopAds {
    LargeWindowAds() : DesktopAds({.screen = platform::PixelSize{1200, 1400}}) {}
};

TEST_F(LargeWindowAds, TheRectangleLiesOnItsPlace) {
    enterStage3();
    reachTheResult();
    const engine::Rect place = part("ResultPop._adDummy").globalBounds();
    // Both bounds are global, so they can be compared although the two clips lie in different
    // layers. The tolerance of 1 allows for rounding.
    const engine::Rect shown = rectangle()->clip("area").globalBounds();
    EXPECT_NEAR(shown.centre().x, place.centre().x, 1);
    EXPECT_NEAR(shown.centre().y, place.centre().y, 1);
    EXPECT_NEAR(shown.width, place.width, 1);
}

TEST_F(DesktopAds, TheInterstitialComesOnReturningAndAfterAnIdleMinute) {
    app.suspend();
    EXPECT_FALSE(banner());
    app.resume();
    EXPECT_TRUE(ads().isShownInterAdMC() && rectangle() && !banner());
    app.pressBackKey();
    EXPECT_TRUE(!ads().isShownInterAdMC() && !rectangle() && banner());

    app.step(50 * SECOND);
    // Moving the pointer starts the idle minute again. The 59 seconds that follow make 109 in all
    // without the ad; 2 more bring the idle time to 61, and it appears.
    app.moveTo({5, 5});
    app.step(59 * SECOND);
    EXPECT_FALSE(ads().isShownInterAdMC());
    app.step(2 * SECOND);
    ASSERT_TRUE(ads().isShownInterAdMC());
    app.tap(app.main().clip("InterAdMC.closeButton"));
    EXPECT_FALSE(ads().isShownInterAdMC());
    // Closing the ad must not count as leaving the select screen.
    EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::SELECT);
}

TEST_F(DesktopAds, TheInterstitialBorrowsTheResultsRectangleAndGivesItBack) {
    enterStage3();
    reachTheResult();
    // A position is kept here, not the clip, since the clip may have been replaced by the time of
    // the last check.
    const engine::Point onResult = rectangle()->position();
    app.suspend();
    app.resume();
    ASSERT_TRUE(rectangle());
    EXPECT_EQ(rectangle()->position(), app.main().clip("InterAdMC.adDummy").position());
    app.pressBackKey();
    ASSERT_TRUE(rectangle());
    EXPECT_EQ(rectangle()->position(), onResult);
}

TEST_F(DesktopAds, AFullScreenAdTakesTheBackKeyAndShowsNoRipple) {
    // Taps near the left edge and reports whether a ripple is on display among the main clip's
    // children.
    const auto ripplesAtATap = [&] {
        app.tap({5, 1000});
        return std::ranges::any_of(app.main().children(), [](const auto& child) {
            const auto* ripple = dynamic_cast<const shell::EffectMC*>(child.get());
            return ripple && ripple->isDisp();
        });
    };
    const std::pair<std::string, std::function<void()>> screens[] = {{"promotion", [&] { ads().showJishaZengamen(); }},
                                                                     {"wall", [&] { ads().showJishaWall(); }},
                                                                     {"interstitial", [&] { ads().showInterAdMC(); }}};
    for (const auto& [name, show] : screens) {
        // Names the screen in the message when a check in this round fails.
        SCOPED_TRACE(name);
        show();
        EXPECT_FALSE(ripplesAtATap());
        EXPECT_FALSE(banner());
        app.pressBackKey();
        EXPECT_TRUE(ripplesAtATap());
        // Gives the ripple just made time to end; the next round expects none on display.
        app.step(3 * SECOND);
        EXPECT_TRUE(banner());
        // The back key was used up by the ad, so the scene below stays.
        EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::SELECT);
    }
}

TEST_F(DesktopAds, LeavingAStageLaterInTheGamePlaysAVideoBehindTheCurtain) {
    // Progress and elapsed time are both set up before the stage is left, and the video must then
    // be answered before the select screen arrives.
    clearThrough(3);
    enterStage3();
    app.passTime(120'000);
    app.pressBackKey();
    answerVideo("closeBtn");
    app.waitForScene(SceneId::SELECT);
    EXPECT_EQ(ads().getInterstitialViewsCount(), 1);
    EXPECT_LT(ads().getLastInterSec(), 10);
    EXPECT_TRUE(banner());
}

TEST_F(DesktopAds, NoAdsModeLastsAndLeavesOnlyRewardedVideosAndOurOwnPages) {
    ads().enableNoAdsMode();
    EXPECT_FALSE(banner());
    // Starts the app again, so what follows shows that the mode was saved.
    launch();
    app.suspend();
    app.resume();
    EXPECT_FALSE(banner() || ads().isShownInterAdMC());

    requestReward();
    answerVideo("rewardBtn");
    EXPECT_EQ(results, Results{FINISHED});
    ads().showJishaWall();
    EXPECT_TRUE(ads().isShownJishaWall());
}

TEST_F(DesktopAds, NoAdComesOverTheSavesErrorScreen) {
    // A screen that comes during play takes away what is up.
    ASSERT_TRUE(banner() && ads().showInterAdMC() && rectangle());
    save::ErrorScreen(app.main()).show("x", "", {});
    EXPECT_FALSE(banner() || rectangle() || ads().isShownInterAdMC());

    // With this little space left the new launch ends on the save's error screen; the ASSERT below
    // makes sure of it before the ads are tried.
    app.device.files.freeBytes = 1000;
    launch();
    ASSERT_TRUE(app.main().find("saveErrorScreen"));
    ads().showFooter();
    app.suspend();
    app.resume();
    EXPECT_FALSE(banner() || rectangle() || ads().isShownInterAdMC());
    // One second past the idle minute that would otherwise bring the interstitial.
    app.step(61 * SECOND);
    EXPECT_FALSE(ads().isShownInterAdMC()) << "not when idle either";
    requestReward();
    ads().playInterstitial("Test", record());
    // No step lies between the requests and this check, so both must be refused before the calls
    // return.
    EXPECT_EQ(results, (Results{FAILED, FAILED}));
    EXPECT_FALSE(video());
}

// Header and footer share one banner clip. Closing the footer takes the clip away, but the header
// is still wanted, so `unHideAllAds` brings it back. After everything is closed nothing is wanted,
// and the same call shows nothing.
TEST_F(DesktopAds, ClosingOneBannerLeavesTheOtherWanted) {
    ads().showHeader();
    EXPECT_EQ(banner()->y(), 0);
    ads().closeFooter();
    EXPECT_FALSE(banner());
    ads().unHideAllAds();
    EXPECT_TRUE(banner() && ads().isShownHeader());

    ads().closeAllAdsAndJisha();
    ads().unHideAllAds();
    EXPECT_FALSE(banner());
}

TEST_F(DesktopAds, FailureModeTakesEveryAdAwayAndItsEndBringsNoneBack) {
    ads().showRectan(&app.main().clip("InterAdMC.adDummy"));
    ASSERT_TRUE(banner() && rectangle() && ads().isReadyFooter() && ads().isReadyRectan());
    ads().enableAdFailureMode();
    EXPECT_FALSE(banner() || rectangle() || ads().isReadyFooter() || ads().isReadyRectan());
    requestReward();
    EXPECT_EQ(results, Results{FAILED});

    ads().enableAdFailureMode(false);
    // Would bring back ads that are only hidden, so the empty screen afterwards shows that failure
    // mode closed them.
    ads().unHideAllAds();
    EXPECT_FALSE(banner() || rectangle());
}

TEST_F(DesktopAds, TheMasterSwitchKeepsTheInterstitialAway) {
    ads().disableInterAdMC();
    app.suspend();
    app.resume();
    EXPECT_FALSE(ads().isShownInterAdMC());
    ads().enableInterAdMC();
    EXPECT_TRUE(ads().showInterAdMC());
}

TEST_F(DesktopAds, AWaitGoesOnBehindANewLoadingPopUp) {
    useUpTheLoadedVideo();
    requestReward();
    // Held by the test as well, so the clip found under that name can be compared with it and
    // tapped.
    const auto pop = std::make_shared<DefaultVideoLoading>("en");
    ads().setVideoLoading(pop);
    EXPECT_EQ(app.main().find("DefaultVideoLoading"), pop.get());
    app.tap(pop->clip("cancelButton"));
    EXPECT_EQ(results, Results{CANCELED});
}

TEST_F(DesktopAds, TheStubKeepsToItsDelayAndScaleAndLeavesNothingBehind) {
    const auto& layers = app.runtime().stage().children();
    const std::size_t before = layers.size();
    // A separate stub beside the one the app uses, so its delay, scale and clean-up can be checked
    // alone.
    Max max(app.main().platform.extensions);
    max.setup(app.runtime(), 1, 1);
    max.initializeSdk();
    max.initRewardedAd("video");
    max.loadRewardedAd();
    // One frame short of a second the video is not ready; the single step after it makes it so.
    app.step(SECOND - 1);
    EXPECT_FALSE(max.isReadyRewardedAd());
    app.step();
    EXPECT_TRUE(max.isReadyRewardedAd());

    max.createBanner("banner", MaxAdViewPosition::BOTTOM_CENTER);
    max.showBanner("banner");
    // The stub's layer is the last on the stage and so lies on top. At scale 1 the banner keeps
    // its 320 by 50, with its lower edge at 1070 + 50 = 1120.
    EXPECT_EQ(layers.back()->globalBounds(), (engine::Rect{0, 1070, 320, 50}));
    max.dispose();
    EXPECT_EQ(layers.size(), before);
    EXPECT_FALSE(max.isReadyRewardedAd());
}

TEST_F(DesktopAds, TheWatcherGivesTheNetworkUpAfterThreeFailuresAndFindsItAgain) {
    app.device.api.answer("/probe", "ok");
    // The next three requests fail, and after them the answer set above applies. The checks fall
    // at 7, 12 and 17 seconds: still reachable, given up, found again.
    app.device.http.failNext(3);
    const NetworkWatcher watcher("https://api.test/probe");
    app.step(7 * SECOND);
    EXPECT_TRUE(watcher.isNetworkReachable());
    app.step(5 * SECOND);
    EXPECT_FALSE(watcher.isNetworkReachable());
    app.step(5 * SECOND);
    EXPECT_TRUE(watcher.isNetworkReachable());
    forgiveErrors();
}

TEST_F(DesktopAds, ClosingTheNetworkErrorLeadsToTheTitleEvenFromBehindTheCurtain) {
    ads().openNetworkErrorPop(app.scene(), {320, 480});
    app.tap(part("DefaultNetworkErrorPop.mc_closeBtn"));
    EXPECT_FALSE(ads().isOpenNetworkErrorPop());
    arriveAt(SceneId::TITLE);

    ads().openNetworkErrorPop(app.main(), {320, 480});
    app.main().sceneController->toScene(SceneId::SELECT);
    app.step(5 * SECOND);
    // The error pop-up holds the change of scene half-way, with no scene current. Closing it must
    // lead to the title, not to the select screen that was asked for.
    EXPECT_EQ(app.main().sceneController->getStartClass(), std::nullopt);
    app.tap(app.main().clip("DefaultNetworkErrorPop.mc_closeBtn"));
    app.waitForScene(SceneId::TITLE);
}

}  // namespace
}  // namespace ads
