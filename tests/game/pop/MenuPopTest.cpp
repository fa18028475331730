/*
 * Checks what the menu's buttons leave behind: a request in openFlg, or a scene change with the
 * retry flag set or cleared. Each open() builds a new menu on the current scene. The sticker box
 * is read through its frame numbers after plays ended by endPlay().
 */
#include "game/pop/MenuPop.h"
#include "game/pop/PopFixture.h"

namespace {

using game::MenuPop;
using shell::SceneId;
using testing::ElementsAre;

class MenuPopTest : public fixture::PopFixture<MenuPop> {
protected:
    void open() {
        makePop();
        pop->_open();
        settle();
    }
};

TEST_F(MenuPopTest, LeavesRequestsForItsOwnerAndStaysOpen) {
    open();
    for (const auto& [button, request] : {std::pair{"_hintBtn", MenuPop::OPEN_HINT},
                                          {"_shareBtn", MenuPop::OPEN_STAGE_SHARE},
                                          {"stickerBox.stickerNokori", MenuPop::OPEN_MISSING_STICKERS}}) {
        tapAndSettle(part(button));
        EXPECT_EQ(pop->openFlg, request) << button;
        EXPECT_TRUE(pop->_loop());
    }
}

TEST_F(MenuPopTest, RetrySetsTheRetryFlagAndStageSelectClearsIt) {
    open();
    app.tap(part("_retryBtn"));
    app.waitForScene(SceneId::GAME);
    EXPECT_EQ(pro().getRetryFlg(), 1);
    EXPECT_EQ(pro().getStageSelectNo(), CARD);

    open();
    app.tap(part("_stageBtn"));
    app.waitForScene(SceneId::SELECT);
    EXPECT_EQ(pro().getRetryFlg(), 0);
    EXPECT_EQ(app.device.audio.count("SE_BUTTON"), 2);
}

TEST_F(MenuPopTest, ATapDuringTheClosingDoesNotFireAtTheNextOpening) {
    open();
    app.tap(part("_closeBtn"));
    tapAndSettle(part("_retryBtn"));
    ASSERT_FALSE(pop->visible());

    // Reopens the same object: open() would build a new menu, which could not carry over the
    // earlier tap.
    pop->_open();
    settle();
    EXPECT_EQ(pro().getRetryFlg(), 0);
    EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::TITLE);
}

TEST_F(MenuPopTest, TheStickerBoxCountsWhatIsMissing) {
    endPlay("BAD2");
    open();
    // Slot 2 alone is earned and stands at frame 1. The stage has four stickers, so 4 - 1 = 3 are
    // missing, the frame expected of num below.
    EXPECT_THAT(marks(part("stickerBox")), ElementsAre(4, 1, 4, 4, 4, 4));
    EXPECT_EQ(part("stickerBox.sticker_boxoff").currentFrame(), 4);
    EXPECT_EQ(part("stickerBox.stickerNokori.num").currentFrame(), 3);
    EXPECT_FALSE(part("stickerBox.stickerComplete").visible());

    // Slots 1 and 3 join slot 2 from the first play, and the clear brings the last, which makes
    // all four.
    endPlay("CLEAR1", {1, 3});
    open();
    EXPECT_TRUE(part("stickerBox.stickerComplete").visible());
    EXPECT_FALSE(part("stickerBox.stickerNokori").visible());

    pro().setStageSelectNo(HIDDEN_STAGE);
    open();
    EXPECT_FALSE(part("stickerBox").visible());
}

}  // namespace
