/*
 * Pins the timing and the rules that stages share: pauses, labels, taps, drops, openings,
 * refusals, black-outs and endings. A test starts a Probe stage, by a retry where the opening is
 * not wanted, registers handlers in the set-up callback or calls the probe directly, and then
 * moves the app on frame by frame. The expected frame counts come from the lengths of the probe's
 * clips, so changing those clips means changing the numbers too. Step 100 is used as a step
 * outside the game step, in which taps and drops do not count.
 */
#include "game/GameFixture.h"
#include "game/ItemMC.h"

namespace fixture {
namespace {

using namespace stage;
using testing::ElementsAre;
using Script = GameFixture;

TEST_F(Script, APauseFreezesDelaysAndRestartsExactlyTheClipsThatWerePlaying) {
    Probe& probe = retry("RAIN");
    probe.playAnimationAll({probe.nest});
    probe.clip("nest.resting").stop();
    bool fired = false;
    probe.setDelay(10, [&] { fired = true; });
    app.step(4);

    // The second pause finds the clips already stopped and must not forget which of them were
    // playing.
    probe.mcAllStop();
    probe.mcAllStop();
    const int pausedOn = probe.clip("nest.running.deep").currentFrame();
    app.step(30);
    probe.mcMove();
    // Of the delay's 10 frames 4 had passed before the pause and the 30 paused ones do not count,
    // which leaves 6.
    EXPECT_EQ(framesUntil([&] { return fired; }), 6);
    EXPECT_EQ(probe.clip("nest.running.deep").currentFrame(), pausedOn + 6);
    EXPECT_FALSE(probe.clip("nest.resting").isPlaying());
}

TEST_F(Script, EveryLabelIsHeardOnceWhicheverFrameTheMenuOpensOn) {
    int marks = 0;
    int ends = 0;
    Probe& probe = retry("RAIN", [&](Probe& stage) {
        stage.onLabel("SE_CUE", [&] { ++marks; });
        stage.onLabel("AFTER_MARK", [&] { ++marks; });
    });
    probe.playAside(probe.after, [&] { ++ends; });
    probe.playStep(100, probe.anim, [&] { ++ends; });
    for (int frame = 0; frame < 32; ++frame) {
        openMenu();
        close(*scene().pops().menu());
    }
    // There are two labels and two ends. One skipped by a pause would leave its count at 1, one
    // heard again afterwards would bring it to 3.
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(Script, LabelsPlayAndStopSoundsAndAnUnlistedOneIsReported) {
    Probe& probe = retry("RAIN");
    probe.labelSounds({"SE_CAR_STOP", "STOP_SE_CAR_STOP", "SE_KAKUDAI_STOP"});
    probe.labelAliases({"SE_CAR_2"}, "SE_CAR_STOP");
    const struct {
        const char *label, *sound;
        bool plays;
    } steps[]{{"SE_CAR_STOP", "SE_CAR_STOP", true},     {"STOP_SE_CAR_STOP", "SE_CAR_STOP", false},
              {"SE_CAR_2", "SE_CAR_STOP", true},        {"SE_KAKUDAI3", "SE_KAKUDAI", true},
              {"SE_KAKUDAI_STOP", "SE_KAKUDAI", false}, {"SE_WALK", "SE_WALK", false}};
    // The rows build on each other, since a stop proves something only after a row that started
    // the same sound. STOP in a name does not decide alone: SE_CAR_STOP is itself a sound, and
    // STOP_SE_CAR_STOP ends it.
    for (const auto& [label, sound, plays] : steps) {
        probe.soundControler(label);
        EXPECT_EQ(isSounding(sound), plays) << label;
    }
    // This label plays nothing and yet is no problem, so the log must hold the entry for SE_WALK
    // and no other.
    probe.soundControler("GOTO_RESULT");
    EXPECT_THAT(std::exchange(app.device.log.problems, {}), ElementsAre(testing::HasSubstr("SE_WALK")));
}

TEST_F(Script, ATapCountsOnlyInItsStepOnItsScreenAndIsNotKeptForLater) {
    std::string taps;
    Probe& probe = retry("NATTO", [&](Probe& stage) {
        stage.onTap({stage.hitArea_a}, [&] { taps += "a"; }).once();
        stage.onTap({stage.hitArea_b}, [&] { taps += "b"; }).onScreen(2);
    });
    probe.playStep(100, probe.refusal, {});
    tap(probe.hitArea_a);
    // Long enough for the refusal to end and the game step to return, when a tap that had been
    // kept would take effect.
    app.step(20);
    EXPECT_EQ(taps, "");
    tap(probe.hitArea_b);
    // The first tap, on the other area, is bound to screen 2 and adds nothing. Of these two only
    // the first counts, because its handler is registered for one use.
    tap(probe.hitArea_a);
    tap(probe.hitArea_a);
    EXPECT_EQ(taps, "a");
}

TEST_F(Script, TheFirstAreaUnderAnItemDecides) {
    std::string drops;
    Probe& probe = retry("RAIN", [&](Probe& stage) {
        stage.onDrop(1, stage.swipeHitArea_a, [&] { drops += "a"; });
        stage.onDrop(1, stage.swipeHitArea_b, [&] { drops += "b"; }).keepArea();
        stage.onDrop(2, stage.swipeHitArea_a, [&] { drops += "r"; }).evenIfHidden().refused();
    });
    const auto drop = [&](int itemNo, double x) {
        game::ItemMC item;
        item._start("ITEM_BMP_RAIN_" + std::to_string(itemNo));
        item.setPosition({x, 400});
        return probe.hitCheck(item);
    };
    // At 275 the item lies over both areas and the one registered first decides; at 400 it lies
    // over the second alone.
    constexpr double OVER_BOTH = 275, OVER_B = 400;
    EXPECT_TRUE(drop(1, OVER_BOTH));
    EXPECT_FALSE(drop(1, OVER_BOTH)) << "the used area still shields the second";
    EXPECT_TRUE(drop(1, OVER_B));
    EXPECT_TRUE(drop(1, OVER_B));
    EXPECT_FALSE(drop(2, OVER_BOTH));
    probe._step = 100;
    EXPECT_FALSE(drop(1, OVER_B));
    // The a comes from the first drop and the two b's from an area that is kept after use. The r
    // shows that a refused drop runs its handler although hitCheck answers false, and the drop
    // during step 100 leaves no letter.
    EXPECT_EQ(drops, "abbr");
}

TEST_F(Script, AnOpeningPlaysAfterItsWaitAndARetrySkipsIt) {
    const auto setUp = [](Probe& stage) {
        stage.startWith({.clip = stage.after, .wait = 10, .replaces = {stage.idle}});
    };
    Probe& first = play("RAIN", setUp);
    framesUntil([&] { return !scene().cutIn().isRunning(); });
    // The idle picture is gone during the wait already, not just from the frame on which the
    // opening's clip starts.
    EXPECT_FALSE(first.idle.visible());
    EXPECT_EQ(framesUntil([&] { return first._step == Probe::STEP_OP; }), 9);
    EXPECT_EQ(framesUntil([&] { return first._step == Probe::STEP_GAME; }), 29);
    EXPECT_TRUE(first.idle.visible());
    EXPECT_FALSE(first.after.visible());

    EXPECT_EQ(retry("RAIN", setUp)._step, Probe::STEP_GAME);
}

TEST_F(Script, ARefusalStartsOverWhenRepeatedAndGivesWayToTheIdlePicture) {
    Probe& probe = retry("RAIN");
    probe.playRefusal(probe.idle, probe.refusal);
    app.step(5);
    probe.playRefusal(probe.idle, probe.refusal);
    // A refusal that simply ran on would have 5 frames left here; the full 10 show that it went
    // back to its start.
    EXPECT_EQ(framesUntil([&] { return probe.idle.visible(); }), 10);
    EXPECT_FALSE(probe.refusal.visible());
}

TEST_F(Script, ABlackOutChangesTheSceneUnderFullCover) {
    Probe& probe = retry("RAIN");
    double alphaAtChange = 0;
    // The idle clip serves as the cover here. Its alpha is sampled inside the callback, and the
    // starting value of 0 makes a callback that never runs fail as well.
    probe.blackOutStep(100, probe.idle, [&] { alphaAtChange = probe.idle.alpha(); });
    EXPECT_EQ(framesUntil([&] { return probe._step == Probe::STEP_GAME; }), 40);
    EXPECT_EQ(alphaAtChange, 1);
    EXPECT_FALSE(probe.idle.visible());
}

// The ending's clip reaches "MARK" after 9 frames and its end after 19, and the after-scene's takes 29. A fade is at
// full cover after 30 frames, thins after 47 and is gone after 62.
TEST_F(Script, EndingsKeepTheirTiming) {
    using Vary = std::function<void(Ending&, AfterScene&)>;
    // The sums follow the order of play. For "after-scene" that is 19 frames of the ending's clip,
    // 24 of waiting, 47 until the fade thins, 29 of the second clip and 12 of waiting, 131 in all.
    // Where the wait is timed from the start of the clip or from the end of the fade, the 29 drop
    // out, because the clip runs during the wait.
    const struct {
        const char* name;
        bool hasAfterScene;
        Vary vary;
        int frames;
        const char* music;
    } cases[]{
        {"no wait", false, [](auto&, auto&) {}, 19, "BGM_MAIN"},
        {"label and wait", false, [](auto& ending, auto&) { ending.until = "MARK", ending.wait = 36; }, 9 + 36,
         "BGM_MAIN"},
        {"after-scene", true, [](auto& ending, auto& after) { ending.wait = 24, after.wait = 12; },
         19 + 24 + 47 + 29 + 12, "BGM_AFTER"},
        {"played under the cover", true, [](auto&, auto& after) { after.playAt = after.watchAt = FADE_MODE_RETURN; },
         19 + 30 + 29, "BGM_AFTER"},
        {"timed from its start", true,
         [](auto&, auto& after) { after.waitFrom = FADE_MODE_ANIMSTART, after.wait = 72; }, 19 + 47 + 72, "BGM_AFTER"},
        {"timed from the fade's end, music untouched", true,
         [](auto&, auto& after) {
             after.waitFrom = FADE_MODE_END, after.wait = 60, after.fadeMusic = false, after.music = "";
         },
         19 + 62 + 60, "BGM_MAIN"},
    };
    for (const auto& each : cases) {
        // The alias lets a cue label start the loop, which gives the ending a sound to stop.
        Probe& probe = retry("RAIN", [](Probe& stage) { stage.labelAliases({"SE_CUE"}, "SE_RAIN_LOOP"); });
        Ending ending{.hide = {probe.idle}, .play = {probe.anim}, .stop = {"SE_RAIN_LOOP"}};
        AfterScene after{.clip = probe.after};
        // Both structs are adjusted before the after-scene is put into the ending, since the
        // ending receives it as it is at that moment.
        each.vary(ending, after);
        if (each.hasAfterScene) ending.after.emplace(after);
        probe.gotoBad(2, ending);

        EXPECT_EQ(framesUntil([&] { return probe._step == Probe::STEP_END; }), each.frames) << each.name;
        EXPECT_EQ(probe.endTag, "BAD2") << each.name;
        EXPECT_EQ(probe.after.visible(), each.hasAfterScene) << each.name;
        EXPECT_EQ(music(), each.music) << each.name;
        EXPECT_FALSE(isSounding("SE_RAIN_LOOP")) << each.name;
    }
}

}  // namespace
}  // namespace fixture
