/*
 * Takes the app through suspension, return, restart, exit and kill, and checks what stops, what
 * goes on and what reaches the disk. stayAway() is the usual path: suspend, let time pass, resume.
 * An absence of 900 seconds leads back to the title, unless the app had suspended itself through
 * deactivate(). What was saved is read after a new start, since kill() gives the app no chance to
 * write.
 */
#include "progress/Pro.h"
#include "save/BaseSharedObject.h"
#include "shell/MainShori.h"
#include "shell/ShellTest.h"
#include "sound/SoundMaster.h"
#include "support/ReadOnlyFolder.h"

namespace shell {
namespace {

using testing::ElementsAre;

struct LifecycleTest : RunningShellTest {
    void stayAway(int seconds) {
        app.suspend();
        app.passTime(seconds * 1000LL);
        app.resume();
    }

    int saved(const std::string& key) { return main().so->data[key].toInt(); }

    // Stage and state come first, because the end flag applies to the selected stage. Nothing is
    // flushed here; that is left to the way the test leaves the app.
    void clearFirstStage() {
        main().pro->changeStageStat(1, progress::Tables::STEP_TAIKI);
        main().pro->setStageSelectNo(1);
        main().pro->setEndFlg("CLEAR1");
    }
};

TEST_F(LifecycleTest, SuspensionHoldsTheSceneAndTheSoundUntilTheReturn) {
    main().soundMaster->playBGM("BGM_MAIN");
    app.step(24);
    const ProbeScene& title = app.scene<ProbeScene>();
    const int frames = title.frames;

    app.suspend();
    // Repeated calls must not add up: one suspension holds, and a second resume neither doubles
    // the steps nor moves the sound.
    app.suspend();
    app.step(48);
    EXPECT_EQ(title.frames, frames);
    EXPECT_THAT(app.device.audio.playing(), testing::IsEmpty());

    app.resume();
    app.resume();
    // The 24 steps before the suspension make 1000 ms at 24 frames a second; the 48 during it
    // would have added 2000 more.
    EXPECT_EQ(app.device.audio.find("BGM_MAIN").value().positionMs, 1080);
    app.step(5);
    EXPECT_EQ(title.frames, frames + 5);
    EXPECT_EQ(main().fps, 24);
}

TEST_F(LifecycleTest, AChangeGoesOnAfterASuspension) {
    scenes().toScene(SceneId::SELECT);
    // The suspension falls in the middle of the scene change.
    app.step(10);
    stayAway(60);
    app.waitForScene(SceneId::SELECT);
    EXPECT_EQ(app.scene<ProbeScene>().frames, 7);
}

TEST_F(LifecycleTest, FifteenMinutesAwayRestartAtTheTitle) {
    app.goTo(SceneId::GAME);
    main().soundMaster->playBGM("BGM_COOK");
    // Drops the events of start-up, so that the restart's own order can be compared: the old scene
    // goes before the title is built.
    events.clear();
    stayAway(899);
    EXPECT_EQ(scenes().getStartClass(), SceneId::GAME);

    stayAway(900);
    app.waitForScene(SceneId::TITLE);
    EXPECT_THAT(events, ElementsAre("GameScene._remove", "GameScene._delete", "TitleScene.built", "TitleScene._start"));
    EXPECT_FALSE(app.device.audio.isPlaying("BGM_COOK"));
}

TEST_F(LifecycleTest, OnlyTheAppEndsItsOwnSuspensionAndNoRestartFollows) {
    app.goTo(SceneId::GAME);
    main().mainShori->deactivate();
    // An hour passes, but the system's resume does not end a suspension that the app began itself.
    stayAway(3600);
    EXPECT_EQ(main().chudanFlg, 1);

    main().mainShori->activate();
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(scenes().getStartClass(), SceneId::GAME);

    // Once activate() has ended it, the ordinary limit counts again.
    stayAway(900);
    app.waitForScene(SceneId::TITLE);
}

TEST_F(LifecycleTest, PlayTimeSumsWholeForegroundSeconds) {
    stayAway(1);
    // 10.7 seconds in the foreground count as 10, and the 100 seconds away as nothing. After the
    // restart 20.6 count as 20, giving 30; summed with their fractions they would give 31.
    app.passTime(10'700);
    stayAway(100);
    EXPECT_EQ(saved("System.PlayTimeSec"), 10);

    app.restart();
    app.passTime(0);  // The requests of start-up are answered before they can time out.
    app.passTime(20'600);
    stayAway(100);
    EXPECT_EQ(saved("System.PlayTimeSec"), 30);

    // The clock goes back five seconds. A negative stretch must not reduce the total, while the
    // saved launch time follows the clock.
    app.device.clock.setUnixMs(app.device.clock.unixMs() - 5000);
    app.suspend();
    EXPECT_EQ(saved("System.PlayTimeSec"), 30);
    EXPECT_EQ(saved("System.LastLaunch"), app.device.clock.unixMs() / 1000);
}

TEST_F(LifecycleTest, SuspensionWritesPendingProgress) {
    clearFirstStage();
    app.suspend();
    // A kill writes nothing more, so what is read below must have been written by the suspension.
    app.kill();
    app.start();
    EXPECT_TRUE(main().pro->isStageCleared(1));
}

TEST_F(LifecycleTest, ExitWritesPendingProgressAndQuits) {
    clearFirstStage();
    app.end();
    EXPECT_EQ(app.device.lifecycle.exitCode, 0);
    EXPECT_TRUE(app.device.log.contains("[Main] exitCallback() @ アプリ終了。"));

    app.start();
    EXPECT_TRUE(main().pro->isStageCleared(1));
}

TEST_F(LifecycleTest, WhatTheDiskRefusedIsWrittenAtSuspensionAndAtExitOnceItCan) {
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {{"suspended, then killed", [&] { app.suspend(), app.kill(); }}, {"ended", [&] { app.end(); }}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        {
            // While the folder is read-only the flush fails and the value lives in memory alone;
            // leaving the app comes after this block, when writing works again.
            const support::ReadOnlyFolder readOnly(app.device.files.storageFolder());
            main().so->data["made"] = w.way;
            EXPECT_FALSE(main().so->flush());
        }
        takeErrors();
        w.leave();
        app.start();
        // The value differs in each round, so the first round's file cannot satisfy the second.
        EXPECT_EQ(main().so->data["made"], save::Value(w.way));
    }
}

// The flag is given up during a suspension so that the device can sleep, and must be set again on
// return.
TEST(Lifecycle, AnIosDeviceStaysAwakeWhileTheAppRuns) {
    harness::App app({.device = platform::DeviceKind::IOS});
    EXPECT_TRUE(app.device.lifecycle.keepAwake && app.device.lifecycle.ambientAudio);
    app.suspend();
    EXPECT_FALSE(app.device.lifecycle.keepAwake);
    app.resume();
    EXPECT_TRUE(app.device.lifecycle.keepAwake);
}

}  // namespace
}  // namespace shell
