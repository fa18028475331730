/*
 * Drives the scene controller frame by frame through whole scene changes and checks the notes left
 * by probe scenes and scripted ads. A test requests a scene, steps the app a counted number of
 * frames and compares the order of events, so the frame counts are part of the expected behaviour.
 * The advertisement tests swap in a controller built on `ScriptedAds`, whose flags decide what is
 * ready and whose `calls` list shows what was asked of it.
 */
#include "shell/SceneChangeAds.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

using ads::VideoAdResult;
using testing::ElementsAre;
using testing::HasSubstr;

/// Frames from a request until the scene starts.
int framesToStart(harness::App& app) {
    int frames = 0;
    // The cap of 1000 lets a change that gets stuck fail the comparison instead of hanging the
    // test. A scene that has already started gives 0.
    for (; !app.main().sceneController->getStartClass() && frames < 1000; ++frames) {
        app.step();
    }
    return frames;
}

TEST_F(ShellTest, TheFirstChangeIsQuickAndStartsTheApp) {
    // Closing takes 8 frames, which overruns the first window of 0.1 s; the next takes 2.
    EXPECT_EQ(framesToStart(app), 11);
    EXPECT_THAT(takeEvents(), ElementsAre("TitleScene.built", "TitleScene._start"));

    scenes().toScene(SceneId::SELECT);
    EXPECT_EQ(framesToStart(app), 21);
    EXPECT_EQ(app.device.log.count("[Main] appStartCallback() @ アプリ起動。"), 1);
}

using SceneChangeTest = RunningShellTest;

TEST_F(SceneChangeTest, TheOldSceneStopsAtOnceAndGoesBehindTheClosedCurtain) {
    // A weak reference, so that the check below can see the old scene destroyed; a strong one
    // would keep it alive.
    const engine::Weak<ProbeScene> title = app.scene<ProbeScene>();
    title->nextFrame = [&] {
        scenes().toScene(SceneId::SELECT);
        events.push_back("handler carries on");
    };
    // `_remove` runs inside the call to `toScene`, so it is noted before the rest of the handler.
    // Eight frames close the curtain, and until then the old scene is neither deleted nor
    // replaced.
    app.step(8);
    EXPECT_THAT(takeEvents(), ElementsAre("TitleScene._remove", "handler carries on"));
    EXPECT_EQ(scenes().getStartClass(), std::nullopt);

    app.step();
    EXPECT_THAT(takeEvents(), ElementsAre("TitleScene._delete", "SelectScene.built"));
    EXPECT_FALSE(title);
    // The curtain has to stay the last child, or the newly added scene would be drawn over it.
    EXPECT_EQ(main().children().back(), scenes().loading);

    app.waitForScene(SceneId::SELECT);
    EXPECT_THAT(takeEvents(), ElementsAre("SelectScene._start"));
    EXPECT_EQ(app.scene<ProbeScene>().frames, 7);
}

TEST_F(SceneChangeTest, ANewRequestTakesOverAtAnyPoint) {
    // SELECT gives way while the curtain is still closing, so it is never built. GAME is replaced
    // after it was built but before it starts: it gets `_remove` and `_delete` without a `_start`.
    scenes().toScene(SceneId::SELECT);
    app.step(4);
    scenes().toScene(SceneId::GAME);
    app.step(10);
    scenes().toScene(SceneId::STICKER);
    framesToStart(app);
    app.step(2);
    app.goTo(SceneId::TITLE);

    EXPECT_THAT(events,
                ElementsAre("TitleScene._remove", "TitleScene._delete", "GameScene.built", "GameScene._remove",
                            "GameScene._delete", "StickerScene.built", "StickerScene._start", "StickerScene._remove",
                            "StickerScene._delete", "TitleScene.built", "TitleScene._start"));
}

TEST_F(SceneChangeTest, ASlowDeviceGetsItsSceneAfterFiveFailedWindows) {
    scenes().toScene(SceneId::SELECT);
    int frames = 0;
    for (; !scenes().getStartClass() && frames < 1000; ++frames) {
        // The extra 60 ms per frame makes each window of 20 frames fail; after five of them the
        // change goes ahead all the same, on frame 5 * 20 + 1 = 101.
        app.passTime(60);
        app.step();
    }
    EXPECT_EQ(frames, 5 * 20 + 1);
}

TEST_F(SceneChangeTest, AnUnregisteredSceneIsReportedOnceAndTheNextChangeWorks) {
    scenes().registScence(SceneId::GAME, nullptr);
    scenes().toScene(SceneId::GAME);
    // Sixty frames go well past the 21 of a normal change, so an error logged on every frame would
    // show up here.
    app.step(60);

    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("★ERROR:GameSceneはシーンコントローラーに登録されていません！！")));
    EXPECT_THAT(takeEvents(), ElementsAre("TitleScene._remove", "TitleScene._delete"));
    EXPECT_TRUE(scenes().loading->isShown());
    app.goTo(SceneId::SELECT);
}

TEST_F(SceneChangeTest, AnErrorEndsOnlyItsOwnHandler) {
    auto& title = app.scene<ProbeScene>();
    const int frames = title.frames;
    // The probe clears `nextFrame` before running it, so this throws once. It also counts the
    // frame first, so the failing frame is among the three.
    title.nextFrame = [] { throw std::runtime_error("spilt tea"); };
    app.step(3);

    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("spilt tea")));
    EXPECT_EQ(title.frames, frames + 3);
}

TEST(Curtain, HidesAndShieldsTheWholeDisplayWhenClosed) {
    const engine::Color green = engine::Color::rgb(0x00FF00);
    for (const platform::PixelSize screen : {platform::PixelSize{1170, 2532}, {1620, 2160}, {2532, 1170}}) {
        harness::App app({.device = platform::DeviceKind::IOS, .screen = screen});
        app.useBlankScene(SceneId::TITLE);
        app.main().addChildAt(std::make_shared<engine::Shape>(engine::Figure{.box = app.visibleStage(), .fill = green}),
                              0);
        app.step();
        // After one frame a touch already lands on the curtain; the seven frames below complete
        // the eight that closing takes.
        EXPECT_TRUE(app.main().sceneController->loading->contains(*app.runtime().pick({320, 560})));
        app.step(7);

        const engine::Image picture = app.picture();
        const auto isGreenish = [](std::uint32_t pixel) {
            const engine::Color color = engine::Color::argb(pixel);
            return color.green > color.red + 100;
        };
        EXPECT_EQ(std::ranges::count_if(picture.pixels, isGreenish), 0) << screen.width;
    }
}

/// Ads that are always due, and ready as the test says.
struct ScriptedAds final : SceneChangeAds {
    bool isSinsaMode() const override { return inReview; }
    bool isNoAdMode() const override { return false; }
    void addSceneChangeCnt() override {}
    void resetInterAdCondition() override { calls.push_back("reset"); }
    void closeAllAdsAndJisha() override {}
    void unHideAllAds() override { calls.push_back("unhide"); }
    bool isReadyInterstitial() const override { return hasVideo; }
    // The video counts as playing for as long as its callback is held, so a test that ends the
    // video has to take the callback out with `std::exchange`.
    bool isPlayingInterstitial() const override { return onVideoEnd != nullptr; }
    void playInterstitial(const std::string& event, ads::VideoAdCallback callback, const std::string&) override {
        calls.push_back("video " + event);
        onVideoEnd = std::move(callback);
    }
    void callInterAdEndCallback() override { calls.push_back("end"); }
    bool isReadyInterAdRectan() const override { return hasRectangle; }
    bool isShownInterAdMC() const override { return showsStatic; }
    bool showInterAdMC(const std::string& kind) override {
        calls.push_back("static " + kind);
        return showsStatic = true;
    }
    void keepTopInterAdMC() override {}
    bool isRegularNetworkCheck() const override { return checksNetwork; }
    bool isNetworkReachable() const override { return isOnline; }
    std::optional<SceneId> failedSceneClass() const override { return SceneId::TITLE; }
    bool transitioningFailedScene() const override { return false; }
    void openNetworkErrorPop(engine::Container&, engine::Point) override { showsNetworkError = true; }
    bool isOpenNetworkErrorPop() const override { return showsNetworkError; }

    bool checksNetwork = true;
    bool isOnline = true;
    bool showsNetworkError = false;
    bool inReview = false;
    bool hasVideo = false;
    bool hasRectangle = false;
    bool showsStatic = false;
    ads::VideoAdCallback onVideoEnd;
    Events calls;
};

struct InterstitialTest : ShellTest {
    /// 20 frames to settle, one to begin the notice, ten of notice.
    static constexpr int FRAMES_BEFORE_AD = 31;

    InterstitialTest() {
        // The old curtain comes off the display first, since after the next line `scenes()` means
        // the new controller and the old `loading` is out of reach.
        scenes().loading->removeFromParent();
        main().sceneController = std::make_unique<SceneController>(main(), ads, [](auto, auto) { return true; });
        scenes().set_fps_ok_sec(1);
        // The base class registered its probes with the controller that has just been replaced.
        useProbes();
    }

    bool showsNotice() { return scenes().loading->clip("_in").currentFrame() == 2; }

    ScriptedAds ads;
};

TEST_F(InterstitialTest, AVideoPlaysAfterTheNoticeAndHoldsTheCurtain) {
    ads.hasVideo = true;
    scenes().toScene(SceneId::SELECT);
    EXPECT_TRUE(showsNotice());
    app.step(FRAMES_BEFORE_AD);
    EXPECT_THAT(ads.calls, testing::IsEmpty());
    app.step();
    EXPECT_THAT(ads.calls, ElementsAre("video SceneChange"));
    app.step(100);
    EXPECT_EQ(scenes().getStartClass(), std::nullopt);

    // Emptying the callback makes `isPlayingInterstitial` false before the result is delivered,
    // and the scene starts on the next frame.
    std::exchange(ads.onVideoEnd, nullptr)(VideoAdResult::CANCELED);
    EXPECT_EQ(framesToStart(app), 1);
    app.waitForScene(SceneId::SELECT);
    EXPECT_THAT(ads.calls, ElementsAre("video SceneChange", "end", "reset", "unhide"));
}

TEST_F(InterstitialTest, AFailedVideoFallsBackToTheStaticAdIfThereIsOne) {
    ads.hasVideo = ads.hasRectangle = true;
    scenes().toScene(SceneId::SELECT);
    app.step(FRAMES_BEFORE_AD + 1);
    std::exchange(ads.onVideoEnd, nullptr)(VideoAdResult::TIMEOUT);
    app.step(100);
    EXPECT_THAT(std::exchange(ads.calls, {}), ElementsAre("video SceneChange", "static SceneChange"));
    // Taking the static ad away lets SELECT start. That adds nothing to `calls`, emptied above, so
    // the list at the end holds the second change alone: with no static ad ready, the failed video
    // leads straight to "end".
    ads.showsStatic = ads.hasRectangle = false;
    EXPECT_EQ(framesToStart(app), 1);

    scenes().toScene(SceneId::GAME);
    app.step(FRAMES_BEFORE_AD + 1);
    std::exchange(ads.onVideoEnd, nullptr)(VideoAdResult::FAILED);
    EXPECT_EQ(framesToStart(app), 1);
    EXPECT_THAT(ads.calls, ElementsAre("video SceneChange", "end"));
}

using NetworkCheckTest = InterstitialTest;

TEST_F(NetworkCheckTest, ALostNetworkIsReportedEverywhereButInTheSceneToWhichItLeads) {
    ads.isOnline = false;
    // `failedSceneClass` is the title, so the lost network brings up no pop-up there.
    app.goTo(SceneId::TITLE);
    app.step();
    EXPECT_FALSE(ads.showsNetworkError);

    scenes().toScene(SceneId::SELECT);
    app.step(100);
    EXPECT_TRUE(ads.showsNetworkError);
    EXPECT_EQ(scenes().getStartClass(), std::nullopt) << "the pop-up holds the curtain";

    ads.showsNetworkError = ads.checksNetwork = false;
    app.waitForScene(SceneId::SELECT);
    app.step();
    EXPECT_FALSE(ads.showsNetworkError);
    // The check also runs in a started scene: switched back on, it opens the pop-up within one
    // frame.
    ads.checksNetwork = true;
    app.step();
    EXPECT_TRUE(ads.showsNetworkError);
}

TEST_F(InterstitialTest, NoAdMeansNoWait) {
    ads.hasRectangle = ads.inReview = true;
    scenes().toScene(SceneId::SELECT);
    EXPECT_FALSE(showsNotice());
    EXPECT_EQ(framesToStart(app), 21);

    ads.inReview = false;
    scenes().toScene(SceneId::GAME);
    // The notice was decided at the request, so its frames are still waited out although the ad
    // has gone: 31 + 1 = 32, not 21.
    ads.hasRectangle = false;
    EXPECT_EQ(framesToStart(app), FRAMES_BEFORE_AD + 1);
}

}  // namespace
}  // namespace shell
