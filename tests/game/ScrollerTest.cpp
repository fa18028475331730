/*
 * Checks where a stage is placed on entry, how it scrolls from screen to screen and which controls
 * are shown meanwhile, then how controls shift on a tall display. The scroll tests press an arrow
 * or call the stage's own request, and count frames until the scroller is at rest. Positions are
 * those of the stage itself, so moving one screen to the right lowers x, by 640 for most stages
 * here.
 */
#include "game/GameFixture.h"
#include "tarnkit/utility/Device.h"

namespace fixture {
namespace {

using engine::Point;

class Scroller : public GameFixture {
protected:
    // Joins the visible names in the fixed order of the list, with single spaces; no visible
    // control gives an empty text.
    std::string shownControls() {
        std::string shown;
        for (const char* name : {"leftBtn", "rightBtn", "upBtn", "downBtn", "startBtn"}) {
            if (scene().clip(name).visible()) shown += shown.empty() ? name : std::string(" ") + name;
        }
        return shown;
    }

    int framesToArrive() {
        return framesUntil([&] { return !scene().scroller().isScrolling(); });
    }
};

TEST_F(Scroller, PlacesAStageAlongItsScrollAxisOnly) {
    const struct {
        const char* tag;
        int checkpoint;
        Point chosenByStage, expected;
        int screen;
    } cases[]{
        {"SANKAN", 1, {-1000, 0}, {-1000, 0}, 1},
        {"DOKKIRI", 1, {-1500, 0}, {-1500, 0}, 1},
        {"SANTA", 0, {0, 1420}, {-880, 1420}, 2},
        {"SANTA", 2, {}, {0, 0}, 1},
        {"DOLL", 0, {}, {0, -1420}, 2},
        {"SOKUTEI", 0, {}, {-640, 0}, 2},
        {"SOKUTEI", 1, {}, {0, 0}, 1},
        {"BEAR", 1, {}, {-1280, 0}, 3},
    };
    for (const auto& each : cases) {
        // Set before the entry, because the starting screen depends on it: SOKUTEI begins on
        // screen 2 at 0 and on screen 1 at 1.
        main().pro->GameStepFlg = each.checkpoint;
        const Probe& probe = retry(each.tag, [&](Probe& stage) { stage.setPosition(each.chosenByStage); });
        // SANTA at checkpoint 0 shows both axes: the stage's own y of 1420 is kept, while x is set
        // to -880.
        EXPECT_EQ(probe.position(), each.expected) << each.tag;
        EXPECT_EQ(probe.setTileNoThis(), each.screen) << each.tag;
    }
}

TEST_F(Scroller, ArrivesOnTimeAndShowsTheControlsOfTheNewScreen) {
    const struct {
        const char *tag, *arrow;
        int frames;
        Point end;
        const char* controls;
    } cases[]{
        {"NATTO", "rightBtn", 13, {-640, 0}, "leftBtn"},
        {"BEAR", "rightBtn", 13, {-640, 0}, "leftBtn rightBtn"},
        {"SANTA", "leftBtn", 14, {0, 0}, "rightBtn"},
        {"DOLL", "upBtn", 15, {0, 0}, "downBtn"},
    };
    for (const auto& each : cases) {
        const Probe& probe =
            retry(each.tag, [&](Probe& stage) { stage.upBtnOnFlg = stage.upBtnOffFlg = each.arrow[0] == 'u'; });
        // The tap uses up the frame that starts the scroll, so the frames counted below come after
        // it.
        tap(scene().clip(each.arrow));
        EXPECT_EQ(shownControls(), "") << each.tag;
        EXPECT_EQ(framesToArrive(), each.frames) << each.tag;
        EXPECT_EQ(probe.position(), each.end) << each.tag;
        EXPECT_EQ(shownControls(), each.controls) << each.tag;
    }
}

TEST_F(Scroller, ShowsTheArrowsTheStageAskedForFromTheFirstFrame) {
    // start() rather than play(), to see the arrows before the game screen's first frame.
    start("NATTO", [](Probe& stage) { stage.leftBtnOffFlg = true; });
    EXPECT_EQ(shownControls(), "rightBtn");
}

TEST_F(Scroller, GoesNowhereBeyondTheFirstScreen) {
    retry("NATTO");
    tap(scene().clip("leftBtn"));
    EXPECT_FALSE(scene().scroller().isScrolling());
}

TEST_F(Scroller, StandsStillUnderTheMenuAndLeavesTheArrowsHiddenInAStepOfTheStagesOwn) {
    Probe& probe = retry("NATTO");
    probe._step = 100;
    probe.gotoRightScreen();
    // Two frames of a scroll that takes about 13, so the menu catches the stage between screens;
    // the check against -640 confirms it.
    app.step(2);
    openMenu();
    const double frozenAt = probe.x();
    app.step(30);
    EXPECT_EQ(probe.x(), frozenAt);
    EXPECT_GT(frozenAt, -640);

    close(*scene().pops().menu());
    framesToArrive();
    EXPECT_EQ(probe.x(), -640);
    // The step is still 100, not the normal one of play, so arriving does not bring the arrows
    // back.
    EXPECT_EQ(shownControls(), "");
}

class TallPhone : public GameFixture {
protected:
    TallPhone() : GameFixture({.device = platform::DeviceKind::IOS}) {}
};

TEST_F(TallPhone, ControlsMoveOutIntoTheMarginsUnlessTheStageNeedsThemInPlace) {
    const double top = tarnkit::Device::display().adjustTop();
    const double bottom = tarnkit::Device::display().adjustBottom();
    // With margins of 0 every expected shift would be 0, and the test would prove nothing.
    ASSERT_GT(std::min(top, bottom), 0);
    // A fresh copy of the scene's art gives the unshifted positions. Up is negative, so `-top`
    // moves a control into the upper margin and `bottom` into the lower one.
    const engine::Clip art("GameScene");
    const struct {
        const char *tag, *control;
        double shift;
    } cases[]{{"NATTO", "headerPop", -top}, {"NATTO", "cameraBtn", -top}, {"NATTO", "itemBoxPop", bottom},
              {"NATTO", "leftBtn", bottom}, {"BEAR", "leftBtn", 0},       {"DOLL", "upBtn", -top},
              {"CAFE", "startBtn", bottom}, {"IRUKA", "startBtn", 0}};
    for (const auto& [tag, control, shift] : cases) {
        retry(tag);
        EXPECT_NEAR(scene().clip(control).y() - art.clip(control).y(), shift, 0.001) << tag << " " << control;
    }
}

}  // namespace
}  // namespace fixture
