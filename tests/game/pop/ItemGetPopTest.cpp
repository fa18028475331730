/*
 * One pop-up is opened for two items in turn, and each item number must reach the callback only
 * after the closing has run to its end.
 */
#include "game/ItemMC.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/PopFixture.h"

namespace {

using ItemGetPopTest = fixture::PopFixture<game::ItemGetPop>;

TEST_F(ItemGetPopTest, ReportsEachItemOnceItsClosingHasEnded) {
    std::vector<int> reported;
    makePop();
    pop->setCallBackFunction([&](int itemNo) { reported.push_back(itemNo); });

    for (const int itemNo : {2, 1}) {
        pop->_open("CARD", itemNo);
        app.step(4);
        tapAndSettle(part("_closeBtn"));
        ASSERT_TRUE(pop->_loop()) << "a press during the opening is ignored";
        EXPECT_EQ(pop->child<game::ItemMC>("_dialogMC._itemMC").itemTag, "ITEM_BMP_CARD_" + std::to_string(itemNo));

        reported.clear();
        app.tap(part("_closeBtn"));
        EXPECT_FALSE(pop->_loop());
        // The test takes the flag back to 0 as it reads it, so the 1 seen in the second round was
        // set by that round's own closing.
        EXPECT_EQ(std::exchange(pop->closeFlg, 0), 1);
        EXPECT_THAT(reported, testing::IsEmpty());
        settle();
        EXPECT_THAT(reported, testing::ElementsAre(itemNo));
    }
    EXPECT_EQ(app.device.audio.count("SE_ITEM_GET"), 2);
}

}  // namespace
