/*
 * Runs a stage in two acts: a preparation scene settled by one tap on the staff, then a timed
 * guarding game. Input handlers set state such as isSetKasa, isAvoidBall and guardDirectionNo, and
 * the per-frame step showLoop reads it to judge jumps, run the clock and reach an ending. Control
 * passes from openShow through the start button to explain, the countdown and startShow. A stored
 * checkpoint lets _start skip the preparation. Both sides of the young lady share one code path
 * through Side, and afterShow gives the game's endings their common clean-up.
 */
#include <array>

#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 25, 貸切イルカショー. Armed with an umbrella, the blue butler keeps the young lady dry through twenty seconds
/// of dolphin jumps. The ball in the pool has to go before the dolphins find it.
class STAGE_IRUKA final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({clearAnim_1men, bad1Anim, bad2Anim, bad3Anim, clearAnim, setumeiPop, countDown, finishAnim,
                       normal_blue_kasa, anim_iruka_1men, start_iruka, burafu_iruka, namiLoop, anim_ball_def,
                       anim_ball_tap, anim_ball_attention, ng_ojo});
        // The list above leaves out the clips that are reached through a Side, so both sides are
        // registered here.
        for (const Side* side : {&left, &right}) {
            initAnimation({side->guard, side->jump, side->good, side->dogeza, side->clear});
        }
        initSymbol({normal_ojo, normal_blue, normal_staff, kasa, timer});
        disableTap({clip("saku")});
        enableTap({setumeiPop});
        hide({rightBtn, leftBtn, hitArea_kasa, hitArea_staff, hitArea_ball, swipeHitArea_blue});
        playAnimationAll({namiLoop});

        declareInput();
        labelSounds({"SE_FALL_SOMETHING", "SE_MINIGAME_GOOD", "SE_MINIGAME_FINISH", "SE_MINIGAME_COUNTDOWN",
                     "SE_WATER_SHIBUKI",  "SE_WATER_MOGURU",  "SE_WATER_POCHAN",    "SE_WATER_BAD",
                     "SE_WATER_CLEAR",    "SE_KASA",          "SE_IRUKA",           "SE_FUE_SHORT",
                     "SE_SHOCK",          "SE_NOTICE",        "SE_ATENTION",        "SE_SASA",
                     "SE_HAKUSYU_1",      "SE_HYUN",          "SE_PON_LIGHT",       "STOP_SE_HYUN"});

        setStartBtnShown(false);
        checkpoint() == CHECKPOINT_SHOW ? resumeAtShow() : prepare();
    }

    bool goToStartGame() override {
        setStartBtnShown(false);
        // Stored before the game begins, so that a later _start that finds it goes to resumeAtShow
        // instead of prepare.
        setCheckpoint(CHECKPOINT_SHOW);
        explain();
        return false;
    }

private:
    static constexpr int ITEM_KASA = 1;
    static constexpr int STEP_CLEAR_1MEN_ANIM = 100;
    static constexpr int STEP_MINIGAME_READY = 10000;
    static constexpr int STEP_MINIGAME = 10001;
    static constexpr int CHECKPOINT_SHOW = 1;
    static constexpr int RESUME_WAIT = 10;
    static constexpr int SHOW_SECONDS = 20;
    static constexpr int FEINT_AT_SECONDS = 4;
    /// Most of the first second is gone when the show begins.
    static constexpr int FRAMES_GONE_AT_START = 20;

    enum Guard { GUARD_LEFT = 1, GUARD_RIGHT };
    /// The jumps, by the guard that each needs.
    static constexpr std::array irukaDirArr{GUARD_RIGHT, GUARD_LEFT, GUARD_RIGHT, GUARD_LEFT, GUARD_LEFT,
                                            GUARD_RIGHT, GUARD_LEFT, GUARD_RIGHT, GUARD_RIGHT};

    /// The clips of one side of the young lady: the butler there, and the jump that he must meet there.
    struct Side {
        Clip &guard, &jump, &good, &dogeza, &clear;
    };

    const Side& sideOf(Guard guard) const { return guard == GUARD_LEFT ? left : right; }
    const Side& guarded() const { return sideOf(guardDirectionNo); }

    void declareInput() {
        onTap({hitArea_kasa}, [this] { takeKasa(); }).once();
        onTap({hitArea_staff}, [this] { blowWhistle(); }).once();
        onDrop(ITEM_KASA, swipeHitArea_blue, [this] { giveKasa(); });
        onDrop(ITEM_KASA, normal_ojo, [this] { playRefusal(normal_ojo, ng_ojo); }).evenIfHidden().refused();
        // The press counts only while the popup stands at OPEN_END, so one made during the opening
        // movement is ignored.
        onPress(closeBtn, "SE_BUTTON", [this] { closeExplanation(); }).inStep(STEP_MINIGAME_READY).when([this] {
            return isMachFrame(setumeiPop, "OPEN_END");
        });
        // The step stays STEP_MINIGAME while finishAnim plays, so the step check alone would still
        // let the arrows and the ball react after the clock has run out.
        const auto isOn = [this] { return !isGameEnd; };
        onPress(leftBtn, "", [this] { turnGuard(GUARD_LEFT); }).inStep(STEP_MINIGAME).when(isOn);
        onPress(rightBtn, "", [this] { turnGuard(GUARD_RIGHT); }).inStep(STEP_MINIGAME).when(isOn);
        onTap({hitArea_ball}, [this] { knockBallAway(); }).once().inStep(STEP_MINIGAME).when(isOn);
    }

    // The preparation.

    void prepare() {
        show({normal_ojo, normal_blue, normal_staff, kasa, swipeHitArea_blue, hitArea_kasa, hitArea_staff});
        _step = STEP_GAME;
    }

    void takeKasa() {
        kasa.hide();
        getItem(ITEM_KASA);
    }

    void giveKasa() {
        isSetKasa = true;
        normal_blue.hide();
        playAnimationAll({normal_blue_kasa});
        playSE("SE_CHAR_TAP");
    }

    void blowWhistle() {
        playSE("SE_FUE_SHORT");
        // Both forms of the butler are listed, because either may be on stage when the whistle
        // blows.
        const Clips preparation{normal_blue, normal_blue_kasa, normal_staff, normal_ojo};
        if (isSetKasa) return openShow(preparation);
        gotoBad(1, {.hide = preparation,
                    .play = {bad1Anim, anim_iruka_1men},
                    .hear = {anim_iruka_1men},
                    .wait = seconds(1.5)});
    }

    /// The first show takes the place of the preparation.
    void openShow(const Clips& preparation) {
        // A refusal works on normal_ojo, which is in the list hidden next, so it has to end first.
        endRefusals();
        hide(preparation);
        playAnimationAll({anim_iruka_1men, start_iruka});
        playStep(STEP_CLEAR_1MEN_ANIM, clearAnim_1men, [this] {
            resetSymbol({start_iruka});
            setStartBtnShown(true);
        });
    }

    void resumeAtShow() {
        // The last frame of clearAnim_1men stands in for the animation that openShow would have
        // played, so the explanation opens over the same scene on either route.
        showFrame(clearAnim_1men, clearAnim_1men.totalFrames());
        setDelay(RESUME_WAIT, [this] {
            playSE("SE_BUTTON");
            explain();
        });
    }

    // The explanation and the countdown.

    void explain() {
        playFrom(setumeiPop, "POP_OPEN");
        runStep(STEP_MINIGAME_READY, [this] {
            // One step covers two waits in a row: the popup closing leads to the countdown, and
            // the countdown's end leads to the show, which replaces this step.
            if (isFinishedAnimation(setumeiPop)) startCountDown();
            if (isFinishedAnimation(countDown)) startShow();
        });
    }

    void closeExplanation() {
        disableTap({closeBtn});
        playFrom(setumeiPop, "POP_CLOSE");
        playSE("SE_BUTTON");
        hide({clearAnim_1men, normal_blue, normal_blue_kasa});
        show({timer, guarded().guard, normal_ojo, hitArea_ball, leftBtn, rightBtn});
        updateTimer();
        playAnimationAll({anim_ball_def});
        // The game's clips are already in place behind the closing popup, but the arrows stay dim
        // until startShow, since their presses are not accepted before STEP_MINIGAME.
        dimArrows(true);
    }

    void dimArrows(bool dimmed) {
        setDimmed(leftBtn, dimmed);
        setDimmed(rightBtn, dimmed);
    }

    void startCountDown() {
        setumeiPop.hide();
        playFrom(countDown, 2);
        playSE("SE_MINIGAME_COUNTDOWN");
        stopBGM();
    }

    // The show.

    void startShow() {
        countDown.hide();
        dimArrows(false);
        // Starts the first jump by hand; each later one is started by watchJump when the jump
        // before it has finished.
        nextIruka();
        playFadeBGM("BGM_IRUKA");
        runStep(STEP_MINIGAME, [this] { showLoop(); });
    }

    void showLoop() {
        if (anim_ball_attention.visible()) hear(anim_ball_attention);
        // finishShow only starts finishAnim, so the clear is declared here, once that clip has run
        // out. This test stands before the isGameEnd tests because the flag is already set by
        // then.
        if (isFinishedAnimation(finishAnim)) return stayDry();
        if (!isGameEnd) countLoop();
        for (const Guard needed : {GUARD_RIGHT, GUARD_LEFT}) {
            // The flag is read again for each side, since countLoop or the first side's jump may
            // just have ended the game, and a second ending must not start on top of it.
            if (!isGameEnd) watchJump(needed);
        }
    }

    void watchJump(Guard needed) {
        Clip& jump = sideOf(needed).jump;
        if (!jump.visible()) return;
        hear(jump);
        // The verdict falls on the one frame labelled "check", so he may turn freely until then.
        // With needed at GUARD_LEFT and guardDirectionNo at GUARD_RIGHT, that frame leads to
        // getSoaked.
        if (isMachFrame(jump, "check")) {
            guardDirectionNo == needed ? parry() : getSoaked();
        } else if (isFinishedAnimation(jump)) {
            // The old jump goes away before the next one starts, because both may use the same
            // clip: entries 3 and 4 of irukaDirArr are both GUARD_LEFT. In the other order the new
            // jump would be put away at once.
            putAway(jump);
            nextIruka();
        }
    }

    void nextIruka() {
        // The index moves on as each jump starts, so it is 9 after the last one. The call at the
        // end of that jump finds no entry left and draws attention to the ball instead, unless it
        // has already been knocked away.
        if (irukaDirIndex < irukaDirArr.size()) {
            playAnimationAll({sideOf(irukaDirArr[irukaDirIndex++]).jump});
            playFrom(normal_ojo, "flinch");
        } else if (!isAvoidBall) {
            playAnimationAll({anim_ball_attention});
            playSE("SE_ATENTION");
        }
    }

    void parry() {
        playFrom(guarded().good, "start_anim");
        playFrom(normal_ojo, "cheer");
        playSE("SE_MINIGAME_GOOD");
        playSE("SE_WATER_CLEAR");
    }

    void turnGuard(Guard guard) {
        playSE("SE_BUTTON");
        // guarded() follows guardDirectionNo, so the old side's clip must be hidden before the
        // field changes. Afterwards the same call names the new side.
        guarded().guard.hide();
        guardDirectionNo = guard;
        playFrom(guarded().guard, 2);
    }

    void knockBallAway() {
        resetSymbol({anim_ball_def, anim_ball_attention});
        playAnimationAll({anim_ball_tap});
        stopSE("SE_WATER_MOGURU");
        // Read when the clock reaches 0, where it decides between finishShow and getHitByBall, and
        // by nextIruka, which then leaves out the warning.
        isAvoidBall = true;
    }

    void countLoop() {
        // Counts calls, one per frame of the show. As keikaCnt starts at 20, the first second
        // lasts seconds(1) - 20 calls; after the reset to 0 each one takes the full seconds(1).
        if (++keikaCnt < seconds(1)) return;
        keikaCnt = 0;
        --nokoriSec;
        updateTimer();
        if (nokoriSec == FEINT_AT_SECONDS) playAnimationAll({burafu_iruka});
        if (nokoriSec == 0) isAvoidBall ? finishShow() : getHitByBall();
    }

    void updateTimer() {
        // The two digits are separate clips with one labelled frame per number: 20 gives num_2 and
        // num_0, and 7 gives num_0 and num_7.
        timer.clip("cout_0").gotoAndStop("num_" + std::to_string(nokoriSec / 10));
        timer.clip("cout_1").gotoAndStop("num_" + std::to_string(nokoriSec % 10));
    }

    void gameEnd() {
        isGameEnd = true;
        hide({leftBtn, rightBtn, timer});
    }

    void finishShow() {
        gameEnd();
        playFrom(finishAnim, 2);
        playSE("SE_MINIGAME_FINISH");
    }

    // The endings of the show.

    /// Adds what they all do: the idle pair gives way, and so does the show's music.
    Ending afterShow(Ending ending) {
        // On the winning path finishShow has already done this, and repeating it changes nothing.
        // On the losing paths this call is what stops the clock and the jumps.
        gameEnd();
        stopFadeBGM();
        resetSymbol({anim_ball_attention});
        // Replaces whatever hide list the caller passed, so an ending's own clips to hide cannot
        // be given through the argument.
        ending.hide = {left.guard, right.guard, normal_ojo};
        ending.onResult = [this] { playFadeBGM("BGM_MAIN"); };
        return ending;
    }

    void getSoaked() {
        gotoBad(2, afterShow({.sound = "SE_WATER_BAD", .play = {guarded().dogeza, bad2Anim}, .wait = seconds(1.5)}));
    }

    void getHitByBall() {
        resetSymbol({anim_ball_def});
        gotoBad(3,
                afterShow({.sound = "SE_WATER_SHIBUKI", .play = {bad3Anim, guarded().dogeza}, .wait = seconds(1.5)}));
    }

    void stayDry() {
        finishAnim.hide();
        gotoClear(afterShow({.play = {clearAnim, guarded().clear}, .wait = seconds(2)}));
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& ng_ojo = clip("ng_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_blue_kasa = clip("normal_blue_kasa");
    Clip& normal_staff = clip("normal_staff");
    Clip& kasa = clip("kasa");
    Clip& namiLoop = clip("namiLoop");
    Clip& anim_iruka_1men = clip("anim_iruka_1men");
    Clip& start_iruka = clip("start_iruka");
    Clip& burafu_iruka = clip("burafu_iruka");
    Clip& anim_ball_def = clip("anim_ball_def");
    Clip& anim_ball_tap = clip("anim_ball_tap");
    Clip& anim_ball_attention = clip("anim_ball_attention");
    Clip& setumeiPop = clip("setumeiPop");
    Clip& closeBtn = clip("setumeiPop.mc.closeBtn");
    Clip& countDown = clip("countDown");
    Clip& finishAnim = clip("finishAnim");
    Clip& timer = clip("timer");
    Clip& leftBtn = clip("leftBtn");
    Clip& rightBtn = clip("rightBtn");
    Clip& hitArea_kasa = clip("hitArea_kasa");
    Clip& hitArea_staff = clip("hitArea_staff");
    Clip& hitArea_ball = clip("hitArea_ball");
    Clip& swipeHitArea_blue = clip("swipeHitArea_blue");
    Clip& clearAnim_1men = clip("clearAnim_1men");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    // The jump clips are numbered crosswise to the rest: the left side has game_blue_1 but
    // game_iruka_2, and the right side the reverse. Matching the numbers would make the wrong
    // guard parry.
    const Side left{clip("game_blue_1"), clip("game_iruka_2"), clip("goodAnim_1"), clip("anim_blue_dogeza_1"),
                    clip("clearAnim_blue_1")};
    const Side right{clip("game_blue_2"), clip("game_iruka_1"), clip("goodAnim_2"), clip("anim_blue_dogeza_2"),
                     clip("clearAnim_blue_2")};

    bool isSetKasa = false;
    bool isAvoidBall = false;
    bool isGameEnd = false;
    // Matches the first entry of irukaDirArr, so the first jump is met without a turn.
    Guard guardDirectionNo = GUARD_RIGHT;
    int keikaCnt = FRAMES_GONE_AT_START;
    int nokoriSec = SHOW_SECONDS;
    std::size_t irukaDirIndex = 0;
};

const auto registration = Registration::of<STAGE_IRUKA>("IRUKA", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
