/*
 * Checks the game scene from the cut-in to the result, with a `Probe` as its stage, and then the
 * store of pictures that the app draws on. The scene tests enter through the fixture, step frames
 * and compare what the scene, the sound and the progress show. The picture tests need no stage and
 * ask the app's picture store directly.
 */
#include "engine/display/BitmapData.h"
#include "game/BitmapDataMaster.h"
#include "game/GameFixture.h"
#include "game/pop/ResultPop.h"

namespace fixture {
namespace {

using GameScene = GameFixture;

TEST_F(GameScene, TheCutInHoldsTheStageAndForgetsTapsMadeWhileItRuns) {
    int taps = 0;
    Probe& probe = play("RAIN", [&](Probe& stage) { stage.onTap({stage.hitArea_a}, [&] { ++taps; }); });
    framesUntil([&] { return probe.cutInHoldsEnded > 0; });
    // The hold has just ended with the cut-in still opaque. The stage is released at most 7 frames
    // later, when the cut-in is about half faded, which is why a tap can reach a running stage
    // beneath it.
    EXPECT_EQ(scene().clip("cutInMC").alpha(), 1);
    EXPECT_LE(framesUntil([&] { return probe._step != Probe::STEP_STOP; }), 7);
    EXPECT_EQ(probe.cutInHoldsEnded, 1);
    EXPECT_NEAR(scene().clip("cutInMC").alpha(), 0.45, 0.051);

    // Made after the stage's release but before the cut-in has gone. The two frames after its end
    // would let a tap that was merely delayed show up in the count.
    tap(probe.hitArea_a);
    framesUntil([&] { return !scene().cutIn().isRunning(); });
    app.step(2);
    EXPECT_EQ(taps, 0);
    tap(probe.hitArea_a);
    EXPECT_EQ(taps, 1);
}

TEST_F(GameScene, StartsTheMusicThatSuitsTheStage) {
    const struct {
        const char* tag;
        bool ownMusic;
        const char *firstPlay, *onRetry;
    } cases[]{{"RAIN", false, "BGM_MAIN", "BGM_MAIN"},
              {"COOK", true, "BGM_COOK", "BGM_COOK"},
              {"DOLL", true, "", "BGM_DOLL"},
              {"HELP", true, "", ""}};
    for (const auto& each : cases) {
        const auto setUp = [&](Probe& stage) { stage.setBGMFlag = each.ownMusic; };
        // Another track is already playing, so the expectation shows what the scene itself did to
        // the music. BGM_AFTER serves the same end before the retry.
        main().pro->playMainBgm();
        play(each.tag, setUp);
        framesUntil([&] { return !scene().cutIn().isRunning(); });
        EXPECT_EQ(music(), each.firstPlay) << each.tag;

        main().soundMaster->playBGM("BGM_AFTER");
        retry(each.tag, setUp);
        EXPECT_EQ(music(), each.onRetry) << each.tag;
    }
}

TEST_F(GameScene, AwardsAnEndingAtOnceAndOpensTheResult24FramesLater) {
    Probe& probe = retry("RAIN");
    probe.gotoBad(2, {.play = {probe.refusal}});
    framesUntil([&] { return !probe.endTag.empty(); });
    EXPECT_FALSE(scene().clip("cameraBtn").visible());
    app.step(1);
    // RAIN is stage 3, and its bad ending 2 earns sticker 2. The 24 frames below are counted from
    // this frame, one after `endTag` was seen.
    EXPECT_EQ(main().pro->getStickerStatLocal(3, 2), progress::Tables::STICKER_STEP_KAIHO);
    EXPECT_EQ(framesUntil([&] { return scene().pops().result() != nullptr; }), 24);
}

TEST_F(GameScene, TheResultWaitsForAMenuOpenedAtTheLastMoment) {
    Probe& probe = retry("RAIN");
    probe.gotoClear({.play = {probe.refusal}});
    framesUntil([&] { return !probe.endTag.empty(); });
    openMenu();
    // Well over the 24 frames after which the result would otherwise open, so its absence is the
    // menu's doing.
    app.step(60);
    EXPECT_EQ(scene().pops().result(), nullptr);
    close(*scene().pops().menu());
    framesUntil([&] { return scene().pops().result() != nullptr; });
}

TEST_F(GameScene, EffectsComeBackFromASuspensionAfterAStageWasLeftFromItsMenu) {
    retry("RAIN");
    openMenu();
    // Enters again with the first play's menu still open, so that menu is never closed by its
    // button.
    retry("RAIN");
    main().soundMaster->playSE("SE_RAIN_LOOP");
    app.suspend();
    app.resume();
    app.tap(main().clip("InterAdMC.closeButton"));  // the stage waits beneath the interstitial of the return
    EXPECT_TRUE(isSounding("SE_RAIN_LOOP"));
}

TEST_F(GameScene, TheSoundButtonSwitchesTheSoundAndItsFace) {
    retry("RAIN");
    engine::Clip& button = scene().clip("headerPop.header._soundBtn");
    for (const int off : {1, 0}) {
        tap(button);
        EXPECT_EQ(main().soundNg(), off);
        // The first tap gives soundNg 1 and frame 2, the second 0 and frame 1.
        EXPECT_EQ(button.currentFrame(), 1 + off);
        app.step(3);
    }
}

TEST_F(GameScene, AStageWithoutAScriptLeadsBackToTheTitle) {
    const stage::Registration none("RAIN", nullptr);
    // Not play(), which would wait for the game scene and then cast its stage to a `Probe`.
    enter("RAIN");
    framesUntil([&] { return main().sceneController->getStartClass() == shell::SceneId::TITLE; });
}

using Pictures = GameFixture;

TEST_F(Pictures, AreKeptByNameAndScaleAndFallBackWhenMissing) {
    game::BitmapDataMaster& pictures = *main().bitmapDataMaster;
    const auto sample = pictures.getItemBmp("ITEM_BMP_SAMPLE");
    EXPECT_EQ(pictures.getItemBmp("ITEM_BMP_SAMPLE"), sample);
    EXPECT_EQ(pictures.getItemBmp("ITEM_BMP_SAMPLE", 0.4)->width(), 80);
    // The fallback is the sample at full size, the same object as above, even though a scale of
    // 0.4 was asked for. A missing title picture gives null instead.
    EXPECT_EQ(pictures.getItemBmp("ITEM_BMP_NOWHERE_1", 0.4), sample);
    EXPECT_EQ(pictures.getTitleBmp(1, 9), nullptr);
    EXPECT_NE(pictures.getCutInStageBmp(33), nullptr);

    pictures.getStageBmp(6, 9, 1, true);
    pictures.getStageBmp(3, 9, 1, true);
    // Two calls leave three names, so a lookup can try more than one name. Supersets are compared
    // because earlier misses stay in the list.
    EXPECT_THAT(pictures.missingNames(),
                testing::IsSupersetOf({"STAGE_BMP_COOK_CLEAR_9", "STAGE_BMP_RAIN_9", "STAGE_BMP_PARASOL_9"}));

    // Stage 33 takes its cut-in picture here, while 32 is looked up under a STAGENO name.
    EXPECT_EQ(pictures.getStageNoBMP(33, true), pictures.getCutInStageBmp(33));
    pictures.getStageNoBMP(32, true);
    pictures.getStageNoBMP(2, false);
    pictures.getCharacterBmp(4);
    pictures.startBtneBmp(1);
    EXPECT_THAT(pictures.missingNames(),
                testing::IsSupersetOf({"STAGENO_BMP_ON_32", "STAGENO_BMP_OFF_2", "CHARACTER_BMP_4",
                                       "CHARACTER_BMP_SAMPLE", "START_BTN_BMP_1"}));
}

}  // namespace
}  // namespace fixture
