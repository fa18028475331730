/*
 * Checks how the sound master of a running app turns requests by name into plays, volumes, pauses
 * and stops. The fixture waits for a blank title scene; the tests then send requests through
 * `sounds`, move on with `app.step` or `app.passTime`, and read the outcome from `audio`, which
 * records what was played, where and how loudly.
 */
#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "harness/App.h"
#include "sound/MySound.h"
#include "sound/SoundMaster.h"
#include "sound/SoundTable.h"

namespace sound {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pointwise;

/// The sound engine in a running app. Every recording is a second long unless a test says otherwise.
struct SoundMasterTest : testing::Test {
    SoundMasterTest() {
        audio.fixedLengthMs = 1000;
        app.useBlankScene(shell::SceneId::TITLE);
        app.waitForScene(shell::SceneId::TITLE);
        // An interstitial would mute everything.
        app.main().adManager->setHouchiOn(false);
        app.main().adManager->setChudanFukkiOn(false);
    }

    void useLongRecordings() { audio.fixedLengthMs = 60'000; }
    double volumeOf(std::string_view recording) const { return audio.find(recording).value().volume; }
    double positionOf(std::string_view recording) const { return audio.find(recording).value().positionMs; }

    /// The volumes that the main music goes through in these frames, until it stops.
    std::vector<double> mainVolumes(int frames) {
        std::vector<double> volumes;
        // A reading is taken before each step and noted when it differs from the last, so a volume
        // held for several frames appears once. An argument of 30 allows 31 readings; a track that
        // is not playing gives an empty list.
        for (; frames >= 0 && audio.isPlaying("BGM_MAIN"); --frames, app.step()) {
            if (volumes.empty() || volumes.back() != volumeOf("BGM_MAIN")) volumes.push_back(volumeOf("BGM_MAIN"));
        }
        return volumes;
    }

    harness::App app;
    standin::RecordingAudio& audio = app.device.audio;
    // Bound once, so a test that restarts the app has to fetch the sound master again.
    SoundMaster& sounds = *app.main().soundMaster;
};

TEST_F(SoundMasterTest, RowsPlayTheirRecordingAtTheirOffsetVolumeAndCount) {
    const struct {
        const char *name, *recording;
        double offsetMs, volume;
        int passes;
    } cases[] = {
        {"SE_BUTTON", "SE_BUTTON", 0, 1.3, 1},
        {"SE_TON_3", "SE_TON", 0, 2.0, 1},
        {"SE_CAR_STOP_START_LATE", "SE_CAR_STOP", 800, 1.0, 1},
        {"SE_CHOKI_LOOP3", "SE_HASAMI", 0, 1.0, 2},
        {"SE_RUN_HOSE_LOOP", "SE_RUN_HOSE", 0, 1.0, 3},
        {"SE_CAMERA_LOOP", "SE_CAMERA_LOOP", 10, 0.6, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.playSE(c.name);
        // 300 frames leave room for ten passes of a second. `played.back()` is the last pass, so
        // the checks below also show that repeats begin at the offset.
        app.step(300);
        ASSERT_EQ(audio.count(c.recording), c.passes);
        EXPECT_EQ(audio.played.back().positionMs, c.offsetMs);
        EXPECT_EQ(audio.played.back().volume, c.volume);
    }
    for (const SoundRow& row : effectRows()) {
        EXPECT_EQ(sounds.sm.find(row.name)->currentVol(), row.volume) << row.name;
    }
}

TEST_F(SoundMasterTest, NamesOutsideTheirOwnRegistryAreIgnored) {
    sounds.playBGM("BGM_MAIN");
    // `SE_RUN_HOSE` is a recording whose row is called `SE_RUN_HOSE_LOOP`, and `BGM_COOK` is
    // music, so neither names an effect.
    for (const char* name : {"", "WALK", "se_walk", "SE_RUN_HOSE", "BGM_COOK"}) {
        sounds.playSE(name);
    }
    // `BGM_MAIN` is listed because it is already playing: asking again must not start it a second
    // time.
    for (const char* name : {"", "BGM_RAIN", "SE_WALK", "BGM_MAIN"}) {
        sounds.playBGM(name);
    }
    sounds.stopSE("BGM_MAIN");
    EXPECT_EQ(audio.played.size(), 1U);
    EXPECT_TRUE(audio.isPlaying("BGM_MAIN"));
}

TEST_F(SoundMasterTest, OnlyAStopResetsTheCountOfPasses) {
    const auto passesOfNextPlay = [&] {
        audio.played.clear();
        sounds.playSE("SE_BEE");
        app.step(120);
        return audio.count("SE_BEE");
    };
    sounds.playSE("SE_BEE");
    // Lands in the second of three passes. A restart keeps the count, which leaves 2; once those
    // are played, a further request gives a single pass, and a stop brings back all 3.
    app.step(36);
    EXPECT_EQ(passesOfNextPlay(), 2) << "restarted in its second pass";
    EXPECT_EQ(passesOfNextPlay(), 1) << "used up";
    sounds.stopSE("SE_BEE");
    EXPECT_EQ(passesOfNextPlay(), 3);
}

TEST_F(SoundMasterTest, AFullCacheStopsTheEffectStartedLongestAgo) {
    const auto rows = effectRows();
    const auto play = [&](std::size_t row) {
        // Gives each start its own time, so that there is one effect that started longest ago.
        app.passTime(1);
        sounds.playSE(rows[row].name);
    };
    for (std::size_t row = 0; row < 25; ++row) {
        play(row);
    }
    // Row 0 gets a new start time, which makes row 1 the oldest and the one to go when row 25
    // needs a place.
    play(0);
    EXPECT_EQ(audio.playing().size(), 25U);

    play(25);
    EXPECT_EQ(audio.playing().size(), 25U);
    EXPECT_FALSE(sounds.sm.find(rows[1].name)->isPlay());
}

TEST_F(SoundMasterTest, MusicFadesInAndOutInTenSteps) {
    useLongRecordings();
    sounds.playFadeBGM("BGM_MAIN");
    // Ten steps of 0.6 / 10 = 0.06. The rise includes its 0, while the fall ends at 0.06 because
    // the track then stops instead of playing on at 0.
    EXPECT_THAT(mainVolumes(30), Pointwise(DoubleNear(1e-9), {0.0, .06, .12, .18, .24, .3, .36, .42, .48, .54, .6}));

    sounds.stopFadeBGM();
    EXPECT_THAT(mainVolumes(30), Pointwise(DoubleNear(1e-9), {.6, .54, .48, .42, .36, .3, .24, .18, .12, .06}));
    EXPECT_EQ(sounds.sm.currentBGM(), "");
}

TEST_F(SoundMasterTest, AFadingTrackAskedForAgainStartsAfresh) {
    useLongRecordings();
    sounds.playBGM("BGM_MAIN");
    sounds.stopFadeBGM();
    app.step(5);
    sounds.playBGM("BGM_MAIN");
    // Back at the offset: a repeated request for a playing track is ignored, but one in its
    // fade-out is restarted at full volume.
    EXPECT_EQ(positionOf("BGM_MAIN"), 80);
    EXPECT_THAT(mainVolumes(30), testing::ElementsAre(.6));
    EXPECT_EQ(sounds.sm.currentBGM(), "BGM_MAIN");
}

TEST_F(SoundMasterTest, AnotherTrackCutsAFadeOutShort) {
    sounds.playBGM("BGM_MAIN");
    sounds.stopFadeBGM();
    sounds.playBGM("BGM_COOK");
    // Longer than a whole fade, so if the old one went on it would show in the new track's volume.
    app.step(100);
    EXPECT_FALSE(audio.isPlaying("BGM_MAIN"));
    EXPECT_EQ(sounds.sm.currentBGM(), "BGM_COOK");
    EXPECT_EQ(volumeOf("BGM_COOK"), 1);
}

TEST_F(SoundMasterTest, AFadeInGoesOnAfterASuspension) {
    useLongRecordings();
    sounds.playFadeBGM("BGM_MAIN");
    app.step(10);
    const double reached = volumeOf("BGM_MAIN");
    app.suspend();
    app.step(100);
    app.resume();

    const auto volumes = mainVolumes(30);
    // The 100 suspended frames must not advance the fade; the next check makes sure that the
    // suspension fell within it.
    EXPECT_EQ(volumes.front(), reached);
    EXPECT_LT(reached, 0.6);
    EXPECT_EQ(volumes.back(), 0.6);
}

TEST_F(SoundMasterTest, AFadeOutEndsUnheardWhileTheVolumeIsOffAndAFadeInWaits) {
    useLongRecordings();
    sounds.volOffBGM();
    sounds.playBGM("BGM_MAIN");
    sounds.stopFadeBGM();
    EXPECT_THAT(mainVolumes(30), testing::ElementsAre(0));
    EXPECT_EQ(sounds.sm.currentBGM(), "");

    // Switched off half-way through, it is not heard again.
    sounds.volOnBGM();
    sounds.playBGM("BGM_MAIN");
    sounds.stopFadeBGM();
    app.step(5);
    EXPECT_THAT(volumeOf("BGM_MAIN"), AllOf(Gt(0), Lt(.6)));
    sounds.volOffBGM();
    EXPECT_THAT(mainVolumes(30), testing::ElementsAre(0));
    EXPECT_EQ(sounds.sm.currentBGM(), "");

    sounds.volOnBGM();
    sounds.playFadeBGM("BGM_MAIN");
    app.step(5);
    sounds.volOffBGM();
    app.step(30);
    sounds.volOnBGM();
    // The first 0.6 is what `volOnBGM` leaves before a frame has run. The fade then goes on with
    // 0.18, the step after 0.12, as if the 30 silent frames had not been.
    EXPECT_THAT(mainVolumes(30), Pointwise(DoubleNear(1e-9), {.6, .18, .24, .3, .36, .42, .48, .54, .6}));
}

TEST_F(SoundMasterTest, EffectsResumeWhereTheyWereOnceNeitherSourceHoldsThem) {
    sounds.playSE("SE_RAIN_LOOP");
    sounds.playSE("SE_WALK");
    app.passTime(500);
    sounds.chudanSEAll();
    sounds.stopSE("SE_WALK");
    sounds.playSE("SE_BUTTON");
    EXPECT_TRUE(audio.isPlaying("SE_BUTTON"));

    app.suspend();
    app.resume();
    // Resuming the app lifts one of two holds; `chudanSEAll` still applies, even to the button
    // that was started after it.
    EXPECT_THAT(audio.playing(), IsEmpty());

    sounds.rePlaySEAll();
    // 80 + 500 = 580. Another 420 ms reach the end at 1000, where the next pass begins at 80.
    EXPECT_EQ(positionOf("SE_RAIN_LOOP"), 580);
    EXPECT_FALSE(audio.isPlaying("SE_WALK"));
    app.passTime(420);
    EXPECT_EQ(positionOf("SE_RAIN_LOOP"), 80);
}

TEST_F(SoundMasterTest, ASceneChangeDropsPausedSoundsAndLeavesPlayingOnes) {
    sounds.playBGM("BGM_MAIN");
    sounds.playSE("SE_RAIN_LOOP");
    sounds.chudanSEAll();
    sounds.playSE("SE_BIRD_LOOP");
    app.goTo(shell::SceneId::TITLE);
    // Without this request, a sound that was merely left paused would pass for one that was
    // dropped.
    sounds.rePlaySEAll();

    EXPECT_TRUE(audio.isPlaying("BGM_MAIN") && audio.isPlaying("SE_BIRD_LOOP"));
    EXPECT_FALSE(audio.isPlaying("SE_RAIN_LOOP"));
}

TEST_F(SoundMasterTest, ASuspendedAppIgnoresRequests) {
    sounds.playBGM("BGM_MAIN");
    sounds.playSE("SE_WALK");
    app.suspend();
    sounds.playSE("SE_RUN");
    sounds.playBGM("BGM_COOK");
    sounds.stopBGM();
    sounds.stopSEAll();
    sounds.volOffSE();
    app.resume();

    EXPECT_EQ(audio.playing().size(), 2U);
    EXPECT_EQ(volumeOf("BGM_MAIN"), 0.6);
    EXPECT_EQ(volumeOf("SE_WALK"), 1);
}

TEST_F(SoundMasterTest, MuteAndTheVolumeSwitchSilenceIndependently) {
    sounds.playBGM("BGM_MAIN");
    sounds.sm.mute(false);
    sounds.sm.mute(true);
    sounds.playSE("SE_WALK");
    sounds.volOffBGM();
    sounds.volOnSE();
    // `volOnSE` does not lift a mute. One `unMute(true)` then ends both mutes, since they are not
    // counted, and the volume switch alone keeps the music at 0.
    EXPECT_EQ(volumeOf("SE_WALK"), 0);

    sounds.sm.unMute(true);
    EXPECT_EQ(volumeOf("SE_WALK"), 1);
    EXPECT_EQ(volumeOf("BGM_MAIN"), 0);
    sounds.volOnBGM();
    EXPECT_EQ(volumeOf("BGM_MAIN"), 0.6);
}

TEST_F(SoundMasterTest, ARefusedTrackCanBeAskedForAgain) {
    audio.refuses = true;
    sounds.playBGM("BGM_MAIN");
    // If the refused track counted as current, the next request for it would be ignored as a
    // repeat.
    EXPECT_EQ(sounds.sm.currentBGM(), "");
    audio.refuses = false;
    sounds.playBGM("BGM_MAIN");
    EXPECT_TRUE(audio.isPlaying("BGM_MAIN"));
}

TEST_F(SoundMasterTest, ALevelScalesItsKindAndIsSavedAfterASecond) {
    sounds.playBGM("BGM_MAIN");
    sounds.sm.setBgmVol(0.509);
    // 0.509 is taken as 0.5, and 0.6 * 0.5 = 0.3.
    EXPECT_EQ(volumeOf("BGM_MAIN"), 0.3);
    app.step(24);
    app.kill();

    app.start();
    EXPECT_EQ(app.main().soundMaster->sm.find("BGM_MAIN")->currentVol(), 0.3);
    EXPECT_EQ(app.main().soundMaster->sm.seVol(), 1);
}

}  // namespace
}  // namespace sound
