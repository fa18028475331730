/*
 * Plays the dodge stage up to the janitor's sound and pauses it there.
 */
#include "game/GameFixture.h"

namespace {

using Dodge = fixture::GameFixture;

TEST_F(Dodge, APauseOnTheJanitorsLabelDoesNotRepeatItsSound) {
    main().pro->setRetryFlg(1);
    enter("DODGE");
    app.waitForScene(shell::SceneId::GAME);
    stage::STAGE_BASE& ground = scene().stage();
    tap(ground.clip("hitArea_kiretsu"));
    framesUntil([&] { return ground.clip("staffAnim").currentLabel() == "SE_JARI"; });

    ground.mcAllStop();
    // The clip rests on its label here, where a check made per frame would play the sound again.
    app.step(10);
    EXPECT_EQ(app.device.audio.count("SE_JARI"), 1);

    ground.mcMove();
    EXPECT_TRUE(app.waitUntil([&] { return ground.clip("hitArea_hasami").visible(); }));
}

}  // namespace
