/*
 * Plays the clover stage up to the butterfly's sound and pauses it there.
 */
#include "game/GameFixture.h"

namespace {

using Clover = fixture::GameFixture;

TEST_F(Clover, APauseOnTheButterflysLabelDoesNotRepeatItsSound) {
    main().pro->setRetryFlg(1);
    enter("CLOVER");
    app.waitForScene(shell::SceneId::GAME);
    stage::STAGE_BASE& meadow = scene().stage();
    meadow.callBackItemGet(1);
    framesUntil([&] { return meadow.clip("anim_butterfly1").currentLabel() == "SE_SASA"; });

    meadow.mcAllStop();
    // Ten frames spent resting on the label must not play the sound again.
    app.step(10);
    EXPECT_EQ(app.device.audio.count("SE_SASA"), 1);

    meadow.mcMove();
    EXPECT_TRUE(app.waitUntil([&] { return meadow.clip("hitArea_butterfly2").visible(); }));
}

}  // namespace
