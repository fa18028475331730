/*
 * Checks how items enter, leave and return to the bar's five slots, and how the bar's rise and
 * fall is timed against pop-ups, the menu and the stage's end. Most tests begin with playHolding,
 * move items by pointer and then compare the slots, where 0 stands for an empty one. The frame
 * counts between the steps matter, since several tests act while the bar is still moving.
 */
#include "game/GameFixture.h"
#include "game/ItemMC.h"

namespace fixture {
namespace {

using testing::ElementsAre;

class ItemBar : public GameFixture {
protected:
    /// Starts with these items in a bar at rest; area A takes item 2.
    Probe& playHolding(const std::vector<int>& items) {
        Probe& probe = retry("RAIN", [&](Probe& stage) {
            stage.onDrop(2, stage.swipeHitArea_a, {});
            for (const int item : items) {
                stage.getItemWithoutPop(item);
            }
        });
        // Lets the bar finish rising, as a slot's position is read when a drag begins.
        app.step(30);
        return probe;
    }

    std::vector<int> slots() {
        return {slot(1).itemNo(), slot(2).itemNo(), slot(3).itemNo(), slot(4).itemNo(), slot(5).itemNo()};
    }

    // Compares with the raised frame alone, so a bar still on its way counts as not up.
    bool isUp() { return scene().clip("itemBoxPop").currentFrame() == 18; }
};

TEST_F(ItemBar, AUsedItemLeavesNoGapAndARefusedOneReturnsToItsSlot) {
    Probe& probe = playHolding({1, 2, 3, 4});
    drag(slot(3), probe.swipeHitArea_a);
    EXPECT_THAT(slots(), ElementsAre(1, 2, 3, 4, 0));
    drag(slot(2), probe.swipeHitArea_a);
    // Item 3 was refused and changed nothing; item 2 is taken, and 3 and 4 each move one slot to
    // the left.
    EXPECT_THAT(slots(), ElementsAre(1, 3, 4, 0, 0));
}

TEST_F(ItemBar, AnItemHeldWhenTheStageEndsGoesDownWithTheBarAndBackToItsSlot) {
    Probe& probe = playHolding({1, 2});
    app.press(slot(2).globalBounds().centre());
    // Held over the very area that takes item 2, so that only the ending can be the reason for the
    // refusal below.
    app.moveTo(probe.swipeHitArea_a.globalBounds().centre() + engine::Point{0, game::ItemBar::DRAG_LIFT});
    app.step();
    const auto isDragged = [](const auto& child) { return dynamic_cast<const game::ItemMC*>(child.get()); };
    // A held item is looked for among the scene's own children, not in the bar. The result is
    // dereferenced at once, so the item must really be in hand here.
    const engine::DisplayObject& held = **std::ranges::find_if(scene().children(), isDragged);
    ASSERT_TRUE(held.visible());
    probe.gotoBad(2, {.play = {probe.refusal}});
    framesUntil([&] { return !isUp(); });
    EXPECT_FALSE(held.visible());
    app.step(30);
    app.release(app.runtime().pointerPosition());
    app.step();
    EXPECT_THAT(slots(), ElementsAre(1, 2, 0, 0, 0)) << "the ending refuses it";
}

TEST_F(ItemBar, LowersWithTheLastItemAndRisesWhenTheNextPopUpIsAnswered) {
    Probe& probe = playHolding({2});
    drag(slot(1), probe.swipeHitArea_a);
    // Asked for just after the bar lost its last item, while it is going down.
    probe.getItem(3);
    app.step(5);
    EXPECT_EQ(slot(1).itemNo(), 0) << "the item waits for the bar to rest";

    runUntilOpen([&] { return scene().pops().itemGet(); });
    EXPECT_EQ(slot(1).itemNo(), 3);
    EXPECT_EQ(probe._step, Probe::STEP_STOP);
    EXPECT_FALSE(isUp());
    close(*scene().pops().itemGet());
    app.step(10);
    EXPECT_TRUE(isUp());
    EXPECT_EQ(probe._step, Probe::STEP_GAME);
}

TEST_F(ItemBar, RisesAgainWhenAskedWhileItIsStillLowering) {
    Probe& probe = playHolding({1});
    probe.closeFooter();
    // Four frames are too few for the lowering to end, so the request to rise comes in the middle
    // of it.
    app.step(4);
    probe.showFooter();
    app.step(20);
    EXPECT_TRUE(isUp());
}

TEST_F(ItemBar, ASixthItemWaitsForASlot) {
    Probe& probe = playHolding({1, 2, 3, 4, 5, 6});
    EXPECT_THAT(slots(), ElementsAre(1, 2, 3, 4, 5));
    drag(slot(2), probe.swipeHitArea_a);
    EXPECT_THAT(slots(), ElementsAre(1, 3, 4, 5, 6));
}

TEST_F(ItemBar, TakingUpASecondItemPutsTheHeldOneBack) {
    Probe& probe = playHolding({1, 2});
    tap(slot(1));  // Over within one frame, so the release is missed and the item stays in hand.
    // The emptied slot is kept for the item in hand: item 2 does not move up, and item 1 can
    // return to slot 1.
    ASSERT_THAT(slots(), ElementsAre(0, 2, 0, 0, 0));
    drag(slot(2), probe.swipeHitArea_a);
    EXPECT_THAT(slots(), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(ItemBar, TwoItemsHandedOverAtOnceBothArriveWithTheirPopUps) {
    Probe& probe = playHolding({});
    probe.getItem(1);
    probe.getItem(2);
    // The second item joins the bar only with its own pop-up, so the first round must still find
    // item 1 alone.
    for (const auto& expected : {std::vector{1}, std::vector{1, 2}}) {
        runUntilOpen([&] { return scene().pops().itemGet(); });
        EXPECT_EQ(scene().itemBar().items(), expected);
        close(*scene().pops().itemGet());
    }
}

TEST_F(ItemBar, AnItemWaitsWhileTheMenuIsOpen) {
    Probe& probe = playHolding({});
    probe.getItem(1);
    openMenu();
    // openMenu has let the menu open fully, and the item asked for before it has still not been
    // announced.
    EXPECT_EQ(scene().pops().itemGet(), nullptr);
    close(*scene().pops().menu());
    runUntilOpen([&] { return scene().pops().itemGet(); });
    close(*scene().pops().itemGet());
    EXPECT_EQ(probe._step, Probe::STEP_GAME);
    EXPECT_THAT(scene().itemBar().items(), ElementsAre(1));
}

}  // namespace
}  // namespace fixture
