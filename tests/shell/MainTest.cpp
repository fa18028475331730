/*
 * Checks the app object as a whole: its measurements of the display, its start and end, the sound
 * switch, the back key and the rules for advertisements between scenes. Most tests run on a
 * started app from the shared fixture; the first two build their own, because they need other
 * devices or a start that fails. The advertisement tests bring the progress into a given state and
 * then ask the rules directly.
 */
#include "progress/Pro.h"
#include "save/BaseSharedObject.h"
#include "shell/InterAdRules.h"
#include "shell/MainShori.h"
#include "shell/ShellTest.h"
#include "sound/SoundDG.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/Device.h"

namespace shell {
namespace {

using platform::DeviceKind;

TEST(Main, MeasuresTheDisplayOfEveryPlatform) {
    // The scale is the screen's width over the display's: 1170 / 640 = 1.828125, and 2532 divided
    // by that is 1385, which is capped at 1270. The wide screen is measured by its height: 1620 /
    // 1120, so 2160 becomes 1493. Fractions are dropped: 1920 / 1.6875 = 1137.8 gives 1137. The
    // Windows case keeps 640 × 1120 at scale 1 although its screen is larger.
    const struct {
        DeviceKind kind;
        platform::PixelSize screen;
        int width, height, uncappedHeight;
        double scale;
    } cases[] = {
        {DeviceKind::IOS, {1170, 2532}, 640, 1270, 1385, 1.828125},
        {DeviceKind::IOS, {1620, 2160}, 840, 1120, 1120, 1620.0 / 840},
        {DeviceKind::IOS, {2160, 1620}, 1493, 1120, 1120, 1620.0 / 1120},
        {DeviceKind::ANDROID, {1080, 1920}, 640, 1137, 1137, 1.6875},
        {DeviceKind::ANDROID, {720, 1260}, 640, 1120, 1120, 1.125},
        {DeviceKind::WINDOWS, {1920, 1080}, 640, 1120, 1120, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width);
        const harness::App app({.device = c.kind, .screen = c.screen});
        EXPECT_EQ(app.main().displayWidth, c.width);
        EXPECT_EQ(app.main().displayHeight, c.height);
        EXPECT_EQ(MainShori::instance()->originalDisplayHeight, c.uncappedHeight);
        EXPECT_DOUBLE_EQ(MainShori::instance()->screenScale, c.scale);
    }
}

TEST(Main, AFailedStartLeavesNothingBehind) {
    // Started later, so that the assets can be taken away first.
    harness::App app({}, harness::App::Start::LATER);
    app.device.files.useEmptyAssetFolder();

    EXPECT_THROW(app.start(), std::exception);
    // An instance or a clip left over would get in the way of the next start.
    EXPECT_EQ(Main::getInstance(), nullptr);
    EXPECT_EQ(engine::Runtime::current().stage().numChildren(), 0);
}

using MainTest = RunningShellTest;

TEST_F(MainTest, SoundDGKnowsTheAppOnlyWhileItRuns) {
    EXPECT_EQ(sound::SoundDG::registered(), &main());
    app.end();
    // A pointer kept beyond the end would refer to a destroyed app.
    EXPECT_EQ(sound::SoundDG::registered(), nullptr);
}

TEST_F(MainTest, TheSafeAreaOutlinesTakeNoTapsAndGoWithoutTrace) {
    tarnkit::DisplayInfo& display = tarnkit::Device::display();
    engine::Container& square = addSquare(main(), {0, 300});
    const engine::Image plain = app.picture();

    display.DEBUG_drawSafeArea(app.runtime().stage());
    // Drawn twice on purpose: a single reset must still bring back the plain picture.
    display.DEBUG_drawSafeArea(app.runtime().stage());
    const engine::Image outlined = app.picture();
    // The outline covers column 2 but not column 8, and a tap on column 2 still reaches the square
    // beneath it.
    EXPECT_NE(outlined.row(300)[2], plain.row(300)[2]);
    EXPECT_EQ(outlined.row(300)[8], plain.row(300)[8]);
    EXPECT_EQ(app.runtime().pick({2, 300}), &square);

    display.DEBUG_reset();
    EXPECT_TRUE(app.picture().pixels == plain.pixels);
}

TEST_F(MainTest, ASecondAppDoesNothing) {
    {
        // Neither building nor destroying the second object may touch the registered instance; the
        // first app still changes scenes afterwards.
        const Main second(app.runtime(), app.device.platform());
        EXPECT_EQ(second.so, nullptr);
    }
    EXPECT_EQ(Main::getInstance(), &main());
    app.goTo(SceneId::SELECT);
}

TEST_F(MainTest, TheSoundSwitchIsSavedAtOnceAndAppliedAtTheNextStart) {
    main().setSoundNg(5);
    // No suspension comes before the kill, so the setting must already be on disk. The 5 is read
    // back as 1.
    app.kill();
    app.start();
    EXPECT_EQ(main().soundNg(), 1);
    main().soundMaster->playSE("SE_BUTTON");
    // A muted sound is still played, at volume 0.
    EXPECT_EQ(app.device.audio.played.back().volume, 0);

    // A negative value turns the sound on again.
    main().setSoundNg(-1);
    app.restart();
    main().soundMaster->playSE("SE_BUTTON");
    EXPECT_EQ(app.device.audio.played.back().volume, 1.3);
}

TEST_F(MainTest, TheBackKeyLeadsTowardsTheTitle) {
    // Presses twice and returns where the app ends up. If the second press counted during the
    // change, STICKER would lead on to TITLE instead of stopping at SELECT.
    const auto backFrom = [&](SceneId scene) {
        app.goTo(scene);
        app.pressBackKey();
        app.step(2);
        app.pressBackKey();  // During a change it does nothing.
        app.step(40);
        return scenes().getStartClass();
    };
    EXPECT_EQ(backFrom(SceneId::TITLE), SceneId::TITLE);
    EXPECT_EQ(backFrom(SceneId::SELECT), SceneId::TITLE);
    EXPECT_EQ(backFrom(SceneId::STICKER), SceneId::SELECT);
    EXPECT_EQ(backFrom(SceneId::GAME), SceneId::GAME);
    // Until the tutorial has ended, the back key does not leave the game.
    main().pro->tutorialEnd();
    EXPECT_EQ(backFrom(SceneId::GAME), SceneId::SELECT);
}

struct InterAdRulesTest : RunningShellTest {
    // Clears the stages one after another; the end flag goes to the selected stage, so the
    // selection must come before it.
    void clearStages(int first, int last) {
        for (int stage = first; stage <= last; ++stage) {
            pro.changeStageStat(stage, progress::Tables::STEP_TAIKI);
            pro.setStageSelectNo(stage);
            pro.setEndFlg("CLEAR1");
        }
    }
    bool allows(std::optional<SceneId> from, SceneId to) { return InterAdRules::allowsChange(pro, from, to); }

    progress::Pro& pro = *main().pro;
};

TEST_F(InterAdRulesTest, OnlyLeavingAStageCarriesOneAndOnlyFromTheThirdClearOn) {
    clearStages(1, 2);
    EXPECT_FALSE(allows(SceneId::GAME, SceneId::SELECT));
    clearStages(3, 3);
    EXPECT_TRUE(allows(SceneId::GAME, SceneId::SELECT));
    // Going from one stage straight to the next counts as leaving a stage too.
    EXPECT_TRUE(allows(SceneId::GAME, SceneId::GAME));
    // No previous scene, as at the first change after a start.
    EXPECT_FALSE(allows(std::nullopt, SceneId::GAME));
    EXPECT_FALSE(allows(SceneId::SELECT, SceneId::GAME));
    EXPECT_FALSE(allows(SceneId::GAME, SceneId::TITLE));
    EXPECT_FALSE(allows(SceneId::STICKER, SceneId::GAME));
}

TEST_F(InterAdRulesTest, TheEndingIsNotFollowedByOneTheFirstTime) {
    clearStages(1, 31);
    EXPECT_FALSE(allows(SceneId::GAME, SceneId::SELECT));
    // With 31 clears the minimum of three is long met, so the refusal above comes from the last
    // stage's state; at STEP_CLEAR the same change is allowed.
    pro.changeStageStat(31, progress::Tables::STEP_CLEAR);
    EXPECT_TRUE(allows(SceneId::GAME, SceneId::SELECT));
}

TEST_F(InterAdRulesTest, AClearHalvesTheGapOnce) {
    clearStages(1, 3);
    main().interAdCheckCallback(SceneId::SELECT, SceneId::GAME);  // Refused before the gap is looked at.
    // The first call uses up the halving, 120 / 2 = 60, and the second gets the full 120. The
    // refused change before it must not have used it up.
    EXPECT_EQ(InterAdRules::takeRequiredGapSec(pro), 60);
    EXPECT_EQ(InterAdRules::takeRequiredGapSec(pro), 120);
}

}  // namespace
}  // namespace shell
