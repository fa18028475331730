/*
 * Plays real stages in the whole app to pin what is peculiar to each: sounds and music across
 * pauses and endings, pictures that stand in for one another, the item bar and the light of the
 * first tutorial. A test enters a stage by its tag, taps and drags its named parts and waits for a
 * label, a picture or a step. All these calls move the same app forward, so their order is the
 * timeline and a wait left out makes the next tap come too early. The closing test walks through
 * all stages in search of clips that run without the script's knowledge.
 */
#include "ads/AdManager.h"
#include "engine/art/Symbol.h"
#include "engine/render/Image.h"
#include "stage/StageFixture.h"

namespace {

using stage::STAGE_BASE;
using Stages = fixture::StageFixture;

class ClipBesideThePlay : public fixture::StageFixture {
protected:
    /// Pauses on the frame of `path` that carries `sound`; the clip must then go on to show `reward`.
    void expectHeardOnceAcrossAPause(const std::string& path, const std::string& sound, const std::string& reward) {
        // Pausing on the label's own frame is the hard case: the clip then stands on the label for
        // all 10 frames, and a script that reads it anew on each would play the sound again.
        runUntilLabel(path, sound);
        script().mcAllStop();
        app.step(10);
        EXPECT_EQ(timesPlayed(sound), 1);

        script().mcMove();
        runUntilShown(reward);
    }
};

TEST_F(ClipBesideThePlay, CloversButterflyIsNotHeardAgainDuringAPause) {
    resume("CLOVER");
    // Calls the item's callback directly, which spares the test the way to the item.
    script().callBackItemGet(1);
    expectHeardOnceAcrossAPause("anim_butterfly1", "SE_SASA", "hitArea_butterfly2");
}

TEST_F(ClipBesideThePlay, DodgesJanitorIsNotHeardAgainDuringAPause) {
    resume("DODGE");
    tapInTurn({"hitArea_kiretsu"});
    expectHeardOnceAcrossAPause("staffAnim", "SE_JARI", "hitArea_hasami");
    // The reward shows while the clip is still under way, so the clip really went on after the
    // pause and was not just put on its end.
    EXPECT_FALSE(part("staffAnim").isOnLastFrame());
}

// Follows the music by StopBgm, which is 1 while the stage's own tune plays, 2 when the result
// step of an ending with an after-scene begins, and 3 by the time BGM_AFTER is heard.
class CookMusic : public fixture::StageFixture {
protected:
    void SetUp() override { resume("COOK"); }

    int state() const { return main().pro->StopBgm; }

    /// Follows an ending to its after-scene; answers the music's state under the full cover.
    int stateUnderCover(const std::string& afterScene, int step) {
        EXPECT_EQ(state(), 1);
        runUntilStep(step);
        EXPECT_EQ(state(), 2);
        runUntilShown(afterScene);
        // Taken before the wait for BGM_AFTER, because after it the state is 3 for either kind of
        // ending and would no longer tell them apart.
        const int covered = state();
        framesUntil([&] { return music() == "BGM_AFTER"; });
        EXPECT_EQ(state(), 3);
        return covered;
    }
};

TEST_F(CookMusic, ABadEndingReplacesItUnderTheCoverAndARetryBringsItBack) {
    tapInTurn({"hitArea_Green", "hitArea_Green"});
    EXPECT_EQ(stateUnderCover("bad3_after", STAGE_BASE::STEP_BAD_RESULT), 3);

    resume("COOK");
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(music(), "BGM_COOK");
}

TEST_F(CookMusic, TheClearReplacesItOnlyWhenItsAfterSceneStarts) {
    tapInTurn({"hitArea_Yellow", "hitArea_piceGet"});
    handOver("swipeHitArea_nabe");
    runUntilShown("chefs");
    tapInTurn({"hitArea_Green"});
    // The second tap on the same area is meant for the finished clip, so it has to wait for the
    // last frame.
    framesUntil([&] { return part("chefs").isOnLastFrame(); });
    tapInTurn({"hitArea_Green"});
    EXPECT_EQ(stateUnderCover("clear_after", STAGE_BASE::STEP_CLEAR_RESULT), 2);
}

TEST_F(CookMusic, PlaysOnThroughAnEndingWithoutAfterSceneAndItsRetry) {
    tapInTurn({"hitArea_Blue", "hitArea_Blue"});
    runUntilStep(STAGE_BASE::STEP_END);
    EXPECT_EQ(state(), 1);

    resume("COOK");
    // One start over both visits means that the tune ran on through the retry instead of beginning
    // again.
    EXPECT_EQ(timesPlayed("BGM_COOK"), 1);
}

/// The mean brightness of what the picture shows of `area`, a rectangle on the stage.
double brightnessOf(const engine::Image& picture, const engine::Rect& view, const engine::Rect& area) {
    double sum = 0;
    int count = 0;
    // The picture begins at the view's corner, so stage coordinates are shifted by it: with a view
    // from x -20, an area at x 100 is read from column 120. The area must lie inside the view and
    // cover at least one pixel, since the sum is divided by the count.
    for (int y = static_cast<int>(area.y - view.y); y < static_cast<int>(area.bottom() - view.y); ++y) {
        for (int x = static_cast<int>(area.x - view.x); x < static_cast<int>(area.right() - view.x); ++x) {
            const engine::Color color = picture.colorAt(x, y);
            // These are the Rec. 709 luma weights. They add up to 1, so the result stays on the
            // scale of the channels.
            sum += 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
            ++count;
        }
    }
    return sum / count;
}

TEST_F(Stages, TheFirstTutorialBandLeavesTheTableLitAndTheSunDimmed) {
    main().so->data["tutorial"] = 0;
    // The value has to be stored before the restart, because the app then starts from what was
    // saved.
    main().so->flush();
    app.restart();
    main().adManager->setHouchiOn(false);  // as the title does before the tutorial
    enter("PARASOL");
    app.waitForScene(shell::SceneId::GAME);
    engine::Clip& panel = part("stageAnim.tutorial1MC");
    engine::Clip& pages = part("stageAnim.tutorial1MC.tutoSet");
    // The three pages of the panel, then the band alone.
    for (int page = 0; page < 3; ++page) {
        // A page takes its tap only after the panel has opened and the page has come to rest, so
        // both are awaited in every round.
        framesUntil([&] { return panel.currentLabel() == "OPEN_END" && !pages.isPlaying(); });
        tap(part("stageAnim.hitArea_tutorial_1"));
    }
    framesUntil([&] { return !pages.visible() && !pages.isPlaying(); });

    // A new player taps what stands out; under the band that must be the table, not the sun in its glare.
    const engine::Rect view = app.visibleStage();
    const engine::Image picture = app.picture();
    const double table = brightnessOf(picture, view, part("stageAnim.hitArea_table").globalBounds());
    const double sun = brightnessOf(picture, view, part("stageAnim.sunlight.sun").globalBounds());
    // The table must win clearly and not by a shade: with the sun at 60 it has to be above 90.
    EXPECT_GT(table, 1.5 * sun) << "the table " << table << ", the sun " << sun;
}

TEST_F(Stages, HairDropsSceneTapsWhileThePhotoIsEnlarged) {
    resume("HAIR");
    tapInTurn({"hitArea_jacket", "hitArea_photo"});
    handOver("swipeHitArea_staff");
    runUntilLabel("zoom_photo", "OPEN_END");

    // Even a tap that gets past everything that lies over the scene.
    for (const char* cover : {"hitArea_back", "hitArea_zoom_blue", "hitArea_zoom_ojo"}) {
        part(cover).hide();
    }
    // With the covers hidden and the photo out of the way, nothing but the script's own rule can
    // keep the tap from the jacket.
    part("zoom_photo").setX(2000);
    tapInTurn({"hitArea_jacket"});
    // Taking the photo left the jacket on frame 3, and a tap that counted would have changed that.
    EXPECT_EQ(part("jacket").currentFrame(), 3);
}

TEST_F(Stages, HairKeepsTheItemBarDownThroughAnEndingAfterThePhoto) {
    resume("HAIR");
    const auto take = [&](const std::vector<std::string>& taps) {
        tapInTurn(taps);
        runUntilOpen([&] { return scene().pops().itemGet(); });
        close(*scene().pops().itemGet());
    };
    take({"hitArea_zasshi_lock"});
    take({"hitArea_jacket", "hitArea_photo"});
    framesUntil([&] { return script()._step == STAGE_BASE::STEP_GAME && !scene().itemBar().isMoving(); });
    // handOver would drag slot 1, which holds the item taken first. The photo came second, so it
    // is dragged from slot 2 here.
    drag(slot(2), part("swipeHitArea_staff"));
    runUntilLabel("zoom_photo", "OPEN_END");
    tapInTurn({"hitArea_zoom_ojo"});

    // The magazine is still held, so a raise that was left waiting when the barber took the photo could lift the bar.
    const auto& bar = scene().child<engine::Clip>("itemBoxPop");
    for (int frame = 0; frame < 120; ++frame) {
        app.step();
        // Only a bar that is playing on frames 2 to 17 is on the move; one that rests on any frame
        // passes.
        ASSERT_FALSE(bar.currentFrame() > 1 && bar.currentFrame() < 18 && bar.isPlaying()) << "frame " << frame;
    }
    // The step is still the ending's after 120 frames, so the whole loop above watched the bar
    // during the ending.
    EXPECT_EQ(script()._step, STAGE_BASE::STEP_BAD);
}

TEST_F(Stages, FathersShopHidesTheIdlePicturesThatItsClipsActOut) {
    resume("FATHER");
    const auto expectAside = [&](const std::string& clip, const std::vector<std::string>& idle) {
        // handOver ends with a step, so the check begins as soon as the clip shows and is repeated
        // on every frame. A single frame with both pictures, or with neither once the clip has
        // gone, fails.
        while (part(clip).visible()) {
            for (const std::string& path : idle) {
                ASSERT_FALSE(part(path).visible())
                    << path << " beside " << clip << " on its frame " << part(clip).currentFrame();
            }
            app.step();
        }
        for (const std::string& path : idle) {
            EXPECT_TRUE(part(path).visible()) << path << " after " << clip;
        }
    };
    tapInTurn({"hitArea_seed"});
    handOver("swipeHitArea_plant");
    expectAside("anim_plant", {"normal_staff"});
    handOver("swipeHitArea_customer");
    expectAside("anim_customer", {"normal_ojo", "normal_blue"});
}

TEST_F(Stages, CafesLateParfaitStartsOnceAndTheResultFollowsAtOnce) {
    resume("CAFE");
    tapInTurn({"hitArea_menu"});
    runUntilLabel("zoom_menu", "openEnd");
    script().goToStartGame();
    framesUntil([&] { return part("bad1Anim").isOnLastFrame(); });
    const int before = timesPlayed("SE_CHAR_TAP");

    // The clip's own length is the limit: if it started a second time, or the result waited after
    // it, the step would come later than that.
    EXPECT_LE(runUntilStep(STAGE_BASE::STEP_END), part("anim_oji_sweet_come").totalFrames());
    EXPECT_TRUE(part("anim_oji_sweet_come").isOnLastFrame());
    // The sound may have been heard before this clip, so only what is added to the earlier count
    // matters.
    EXPECT_LE(timesPlayed("SE_CHAR_TAP"), before + 1);
}

TEST_F(Stages, CafesPlainParfaitActsTheUncleAsHeSits) {
    const std::vector<std::string> uncles{"normal_oji", "anim_oji_sweet_come.oji", "bad2Anim_oji.waiting",
                                          "bad2Anim_oji.feasting"};
    // In the second round the uncle is tapped first and hitArea_fukuro is awaited before the menu,
    // which decides whether the ending shows him feasting or waiting.
    for (const bool served : {false, true}) {
        resume("CAFE");
        if (served) {
            tapInTurn({"hitArea_oji"});
            runUntilShown("hitArea_fukuro");
        }
        tapInTurn({"hitArea_menu"});
        runUntilLabel("zoom_menu", "openEnd");
        tapInTurn({"hitArea_menu_turn"});
        app.step();
        script().goToStartGame();
        const std::string acted = served ? "bad2Anim_oji.feasting" : "bad2Anim_oji.waiting";
        // From the order to the end of the ending there is one uncle, the ending's own, keeping time with it.
        for (int frames = 0; !part("bad2Anim").isOnLastFrame(); ++frames) {
            // Ends the test with a message if the ending never reaches its last frame.
            ASSERT_LT(frames, 600) << "served " << served;
            const int frame = part("bad2Anim").currentFrame();
            for (const std::string& uncle : uncles) {
                ASSERT_EQ(part(uncle).isShown(), uncle == acted)
                    << uncle << " on frame " << frame << ", served " << served;
            }
            // He is a clip apart from the ending's, so equal frame numbers are what proves that
            // the two run in step.
            ASSERT_EQ(part("bad2Anim_oji").currentFrame(), frame) << "served " << served;
            app.step();
        }
    }
}

TEST_F(Stages, OnigiriHasAResultPictureForEachDrainedButler) {
    int variant = 0;
    for (const std::string colour : {"yellow", "green", "pink"}) {
        resume("ONIGIRI");
        app.step(20);
        handOver("swipeHitArea_" + colour);
        runUntilStep(STAGE_BASE::STEP_END);
        // The order of the colours matters, as the variant counts up with them: yellow is 1, green
        // 2 and pink 3. The number also completes the name of the symbol looked up below, such as
        // BadMC_ONIGIRI_4_1 for yellow.
        EXPECT_EQ(script().resultAnimPatern, ++variant) << colour;
        EXPECT_TRUE(app.runtime().library().contains("BadMC_ONIGIRI_4_" + std::to_string(variant)));
    }
}

TEST_F(Stages, OnigiriStaysSilentThroughItsAfterScene) {
    // Starts a tune beforehand, so that the stage has something to silence and the check does not
    // pass merely because nothing was playing.
    main().soundMaster->playBGM("BGM_MAIN");
    resume("ONIGIRI");
    tapInTurn({"hitArea_blue"});
    runUntilStep(STAGE_BASE::STEP_END);
    for (const char* tune : {"BGM_MAIN", "BGM_AFTER"}) {
        EXPECT_FALSE(isSounding(tune)) << tune;
    }
}

TEST_F(Stages, DokkirisHideoutWaitsForTheFadeWhenItsOpeningEndsFirst) {
    resume("DOKKIRI");
    tapInTurn({"hitArea_closet"});
    runUntilShown("openingAnim_2men");
    // Puts the opening on its last frame at once, so that it ends while the fade is still running.
    part("openingAnim_2men").gotoAndStop(part("openingAnim_2men").totalFrames());
    app.step();
    // The checkpoint must not be set yet. It becomes 1 only with the game step, when the fade has
    // gone.
    EXPECT_EQ(main().pro->GameStepFlg, 0);

    runUntilStep(STAGE_BASE::STEP_GAME);
    EXPECT_FALSE(part("fade").visible());
    EXPECT_EQ(main().pro->GameStepFlg, 1);
}

TEST_F(Stages, BearsRiverIsHeardOnItsOwnScreenOnly) {
    resume("BEAR", 1);
    app.step(2);
    EXPECT_TRUE(isSounding("SE_RIVER_LOOP"));
    // Checkpoint 1 starts on the river's screen. Leaving it comes first and must end the loop, and
    // coming back must start it again. The flags are set directly in place of taps on the arrows,
    // and the 30 frames leave time for the scroll.
    for (const bool toRiver : {false, true}) {
        (toRiver ? script().rightMoveFlg : script().leftMoveFlg) = true;
        app.step(30);
        EXPECT_EQ(isSounding("SE_RIVER_LOOP"), toRiver);
    }
}

/// Whether the clip stops itself somewhere, as an ending does, rather than repeat.
bool stopsItself(const engine::Clip& clip) {
    using Verb = engine::FrameAction::Verb;
    // An action with an empty child name is addressed to the clip itself; one that names a child
    // stops only that child and does not count. A clip of one frame has nothing to stop.
    return clip.totalFrames() > 1 && std::ranges::any_of(clip.symbol().actions, [](const auto& frame) {
               return std::ranges::any_of(frame.second, [](const engine::FrameAction& action) {
                   return (action.verb == Verb::STOP || action.verb == Verb::GOTO_AND_STOP) && action.child.empty();
               });
           });
}

class PlacedClips : public fixture::StageFixture {
protected:
    /// The named clips of the stage that stop themselves and now run, visible, though its script neither registered
    /// nor hid them; also those inside something hidden, which would run in view once that is shown. Takes two
    /// frames.
    std::vector<std::string> runningOpenly() {
        std::vector<std::pair<const engine::Clip*, int>> candidates;
        const std::function<void(const engine::Container&)> visit = [&](const engine::Container& parent) {
            for (const auto& child : parent.children()) {
                const auto* clip = dynamic_cast<const engine::Clip*>(child.get());
                // A registered clip is passed over together with all that it contains.
                if (!clip || script().isRegistered(*clip)) continue;
                if (!clip->name().empty() && clip->visible() && clip->isPresent() && stopsItself(*clip))
                    candidates.emplace_back(clip, clip->currentFrame());
                // Goes on into the clip even if it is hidden or was no candidate itself, since
                // something inside may be running unseen.
                visit(*clip);
            }
        };
        visit(script());
        app.step(2);
        std::vector<std::string> names;
        for (const auto& [clip, frame] : candidates) {
            // Visibility is asked again because the script may have hidden the clip during the two
            // frames. An unchanged frame number means that the clip stood still.
            if (clip->visible() && clip->currentFrame() != frame) names.emplace_back(clip->name());
        }
        return names;
    }
};

TEST_F(PlacedClips, NoStageLetsAClipOfItsOwnPlayInViewFromTheStart) {
    // No interstitial between the visits.
    main().adManager->enableNoAdsMode();
    for (int stageNo = 1; stageNo <= main().tables->getStageNum(); ++stageNo) {
        const std::string tag = main().tables->getStageTag(stageNo);
        SCOPED_TRACE(tag);
        // resume leaves the retry flag set, so without this every stage after the first would be
        // entered as a retry and its normal start would go unchecked.
        main().pro->setRetryFlg(0);
        enter(tag);
        app.waitForScene(shell::SceneId::GAME);
        EXPECT_THAT(runningOpenly(), testing::IsEmpty());
        // Stages that keep how far the player came go on from there.
        for (int checkpoint = 0; checkpoint <= 3; ++checkpoint) {
            SCOPED_TRACE(checkpoint);
            resume(tag, checkpoint);
            EXPECT_THAT(runningOpenly(), testing::IsEmpty());
        }
    }
}

}  // namespace
