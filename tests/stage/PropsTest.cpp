/*
 * Drives three stage props directly on the clips of a probe stage: a cupboard, a zoomed view and a
 * pair of choice buttons. Each test changes a prop through its methods and then reads frames,
 * labels and visibility, which ties the prop's state to what the player sees.
 */
#include "game/GameFixture.h"
#include "stage/Cupboard.h"
#include "stage/SelectButtons.h"
#include "stage/ZoomView.h"

namespace fixture {
namespace {

using Props = GameFixture;

TEST_F(Props, ACupboardOffersItsItemOnlyWhileItIsOpenAndFull) {
    Probe& probe = retry("RAIN");
    // The clip's frame tells the cupboard's state: 1 is shut and full, 2 open and full, 3 open and
    // empty, 4 shut and empty. The hit area shows on 2 alone.
    stage::Cupboard trunk(probe.anim, probe.hitArea_a, 4);
    const auto look = [&] { return std::pair(probe.anim.currentFrame(), probe.hitArea_a.visible()); };
    EXPECT_EQ(look(), std::pair(1, false));
    trunk.toggle();
    EXPECT_EQ(look(), std::pair(2, true));
    trunk.takeItem();
    EXPECT_EQ(look(), std::pair(3, false));
    trunk.toggle();
    EXPECT_EQ(look(), std::pair(4, false));
}

TEST_F(Props, AZoomedViewCoversTheSceneUntilItHasClosedAndCanThenOpenAgain) {
    Probe& probe = retry("RAIN");
    stage::ZoomView view(probe.clip("zoom"), probe.hitArea_a);
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(view.isClosed());
        EXPECT_FALSE(view.coversScene());
        view.open();
        EXPECT_EQ(framesUntil([&] { return view.isOpen(); }), 6);
        view.close();
        EXPECT_TRUE(view.coversScene());
        EXPECT_EQ(framesUntil([&] { return view.finishClosing(); }), 6);
        // The end of the closing is answered once, so a caller that asks on every frame does not
        // act on it twice.
        app.step();
        EXPECT_FALSE(view.finishClosing());
    }
}

TEST_F(Props, OneColourIsChosenAtATimeAndStandsStillWhileDimmed) {
    stage::SelectButtons buttons(retry("RAIN").clip("selects"), {"blue", "green"});
    buttons.choose("blue");
    buttons.choose("green");
    EXPECT_FALSE(buttons.isChosen("blue"));
    EXPECT_TRUE(buttons.offButton("blue").visible());
    EXPECT_FALSE(buttons.offButton("green").visible());

    buttons.setDimmed(true);
    EXPECT_FALSE(buttons.onButton("green").isPlaying());
    buttons.setDimmed(false);
    EXPECT_EQ(buttons.onButton("green").currentLabel(), "fuwafuwa");

    buttons.confirm("green");
    EXPECT_EQ(buttons.onButton("green").currentLabel(), "kettei");
    EXPECT_FALSE(buttons.offButton("blue").visible());
}

}  // namespace
}  // namespace fixture
