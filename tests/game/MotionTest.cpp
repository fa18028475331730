/*
 * Checks the frame-by-frame timing of the fade and of the eased move without starting the app, by
 * stepping each object's loop by hand on a bare container.
 */
#include <cfenv>
#include <map>

#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "game/FadeMng.h"
#include "game/MyMove.h"

namespace game {
namespace {

TEST(FadeMng, ReachesEachModeOnItsFrame) {
    engine::Container cover;
    FadeMng fade(cover);
    EXPECT_FALSE(cover.visible());
    fade.fadeStart();

    std::map<FadeMode, int> firstSeen;
    for (int frame = 1; frame <= 63; ++frame) {
        fade.fadeloop();
        // emplace keeps the first frame of a mode and ignores repeats. Comparing the whole map
        // also shows that no other mode turned up.
        firstSeen.emplace(fade.GetFadeMode(), frame);
        EXPECT_EQ(cover.visible(), frame < 62) << frame;
        // Asked again on nearly every frame: a request during a fade must not restart it, or the
        // later modes would miss their frames.
        if (frame < 63) fade.fadeStart();
    }
    const std::map<FadeMode, int> expected{
        {FADE_MODE_UP, 1},         {FADE_MODE_RETURN, 30},        {FADE_MODE_DOWN, 31},
        {FADE_MODE_ANIMSTART, 47}, {FADE_MODE_ANIMAFTERDOWN, 48}, {FADE_MODE_END, 62},
        {FADE_MODE_NON, 63}};
    EXPECT_EQ(firstSeen, expected);
}

TEST(MyMove, EndsExactlyOnItsTargetEvenOverNoDistance) {
    const struct {
        double distance, speed;
        int frames;
    } cases[]{{356, 0.8, 27}, {1420, 0.7, 21}, {0, 0.8, 1}};
    for (const auto& [distance, speed, frames] : cases) {
        engine::Container object;
        object.setPosition({10, 20});
        MyMove move;
        move.moveSet(object, 10, 20 + distance, speed);
        // A NaN on the way would not show at the end, where the end point replaces it, so the arithmetic is watched.
        std::feclearexcept(FE_ALL_EXCEPT);
        // The limit of 100 ends the loop for a move that never arrives; the count then differs
        // from the expected one. No distance still takes one frame.
        int taken = 0;
        for (; move.isMoving() && taken < 100; ++taken) {
            move.play_loop();
            EXPECT_TRUE(object.y() >= 20 && object.y() <= 20 + distance) << object.y();
        }
        EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO)) << "over " << distance;
        EXPECT_EQ(taken, frames);
        EXPECT_EQ(object.position(), (engine::Point{10, 20 + distance}));
    }
}

TEST(MyMove, GoesIdleWhenItsObjectIsGone) {
    MyMove move;
    {
        engine::Container object;
        // The container dies at the end of this block, before the move's first frame.
        move.moveSet(object, 100, 0);
    }
    move.play_loop();
    EXPECT_TRUE(move.isMoveEnd());
}

}  // namespace
}  // namespace game
