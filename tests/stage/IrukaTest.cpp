/*
 * Plays the IRUKA stage's show once from checkpoint 1, answering each jump on its own side, and
 * measures in frames how long the player has to react. The waits follow one another without a gap,
 * so a frame lost or gained anywhere in the show changes the total at the end.
 */
#include "stage/StageFixture.h"

namespace {

using Iruka = fixture::StageFixture;

TEST_F(Iruka, EveryJumpAndTheBallLeaveTimeToReact) {
    constexpr int SHOW_FRAMES = 460;
    constexpr int STEP_MINIGAME = 10001;
    constexpr int SECOND = 24;
    resume("IRUKA", 1);
    stage::STAGE_BASE& pool = script();
    framesUntil([&] { return pool.clip("setumeiPop").currentLabel() == "OPEN_END"; });
    tap(pool.clip("setumeiPop.mc.closeBtn"));
    framesUntil([&] { return pool._step == STEP_MINIGAME; });
    EXPECT_EQ(music(), "BGM_IRUKA");

    int frames = 0;
    for (const char side : std::string_view("RLRLLRLRR")) {
        const engine::Clip& jump = pool.clip(side == 'R' ? "game_iruka_1" : "game_iruka_2");
        // One clip serves several jumps, so frame 1 is awaited as well, to count from the start of
        // this jump.
        frames += framesUntil([&] { return jump.visible() && jump.currentFrame() == 1; });
        tap(pool.clip(side == 'R' ? "rightBtn" : "leftBtn"));
        const int notice = 1 + framesUntil([&] { return jump.currentLabel() == "check"; });
        EXPECT_GE(notice, SECOND);
        frames += notice;
    }
    frames += framesUntil([&] { return pool.clip("anim_ball_attention").visible(); });
    const int warning = framesUntil([&] { return pool.clip("bad3Anim").visible(); });
    EXPECT_GE(warning, 2 * SECOND);
    EXPECT_EQ(frames + warning, SHOW_FRAMES);
}

}  // namespace
