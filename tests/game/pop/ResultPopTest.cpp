/*
 * Follows the result pop-up from an ending's tag to the buttons that leave it or ask something of
 * its owner. The buttons appear only some frames after the logo, so waitForButtons() stands
 * between open() and a tap that is meant to work. Stickers are earned through endPlay() before
 * open(), which builds a new pop-up each time.
 */
#include "game/pop/PopFixture.h"
#include "game/pop/ResultPop.h"
#include "game/pop/StageResultBase.h"
#include "menu/album/StickerPop.h"

namespace {

using game::ResultPop;
using testing::ElementsAre;

class ResultPopTest : public fixture::PopFixture<ResultPop> {
protected:
    void open(const std::string& endTag, int variant = 0) {
        makePop();
        pop->_set(endTag, variant);
        pop->_open();
    }

    game::StageResultBase& panel() const {
        // The panel belongs to the current pop-up, so it is fetched on each call and not kept
        // across open(). A first child of another type would throw std::bad_cast.
        return dynamic_cast<game::StageResultBase&>(*pop->clip("_dialogMC").children().at(0));
    }
    engine::Clip& frame() const { return panel().clip("_stickerWakuMC"); }

    /// Gives the frames from the end of the logo.
    int waitForButtons() {
        EXPECT_TRUE(app.waitUntil([&] { return panel().isTitleLogoOver(); }));
        const auto start = app.runtime().tickCount();
        EXPECT_TRUE(app.waitUntil([&] { return panel()._retryBtn.visible(); }));
        // Counted before settle(), whose 15 frames would otherwise be added.
        const auto frames = static_cast<int>(app.runtime().tickCount() - start);
        settle();
        return frames;
    }
};

TEST_F(ResultPopTest, ShowsThePictureOfTheEndingAndItsVariant) {
    for (const auto& [endTag, variant, name] :
         {std::tuple{"BAD2", 0, "BadMC_CARD_2"}, {"BAD2", 3, "BadMC_CARD_2_3"}, {"CLEAR1", 3, "ClearMC_CARD_1"}}) {
        open(endTag, variant);
        EXPECT_EQ(dynamic_cast<engine::Clip&>(*panel().clip("_shMC").children().at(0)).symbolName(), name);
    }
}

TEST_F(ResultPopTest, AMissingPictureIsReportedAndThePlayerCanStillLeave) {
    open("BAD3");
    // The teardown expects exactly this many errors, 0 unless a test says otherwise.
    expectedErrors = 1;
    EXPECT_THAT(app.errors(), ElementsAre(testing::HasSubstr("BadMC_CARD_3")));
    waitForButtons();
    app.tap(panel()._retryBtn);
    app.waitForScene(shell::SceneId::GAME);
    EXPECT_EQ(pro().getRetryFlg(), 1);
}

TEST_F(ResultPopTest, TheButtonsWaitByEndingAndStickers) {
    for (const auto& [endTag, hasSticker, frames] :
         {std::tuple{"CLEAR1", false, 72}, {"BAD1", false, 24}, {"CLEAR1", true, 36}, {"BAD1", true, 24}}) {
        // Earned stickers stay in the progress, so the rows without one come first. A sticker
        // halves the wait of a clear from 72 frames to 36 and leaves that of a bad ending at 24.
        if (hasSticker) endPlay(endTag);
        open(endTag);
        EXPECT_EQ(waitForButtons(), frames) << endTag;
        EXPECT_EQ(app.tapPointOf(frame()).has_value(), hasSticker) << endTag;
    }
    EXPECT_EQ(app.device.audio.count("SE_RESULT_CLEAR"), 2);
}

TEST_F(ResultPopTest, NewStickersComeFirstAndStandOut) {
    endPlay("BAD1");
    // Slot 1 is earned for the second time, slot 2 for the first. The frame therefore opens with
    // sticker 2, the number counts both, and the marks read 1 for owned, 3 for new and 4 for not
    // earned.
    endPlay("BAD2", {1});
    open("BAD2");
    waitForButtons();
    const std::string& title = tables().getStickerName(tables().getStickerNo(CARD, 2));
    EXPECT_EQ(frame().textField("_stickerNameText").text(), game::StickerFrame::shortTitle(title));
    EXPECT_EQ(frame().textField("_stickerNumMC._numTxt").text(), "2");
    EXPECT_TRUE(frame().clip("_newMarkMC").visible());
    EXPECT_THAT(marks(panel().clip("stickerBox")), ElementsAre(1, 3, 4, 4, 4, 4));

    endPlay("BAD2");
    open("BAD2");
    waitForButtons();
    EXPECT_FALSE(frame().clip("_newMarkMC").visible());
    EXPECT_FALSE(frame().clip("_stickerNumMC").visible());
}

TEST_F(ResultPopTest, TheStickerPopUpsOpenOnlyOnceTheButtonsAreShown) {
    endPlay("CLEAR1");
    open("CLEAR1");
    // Still too early: after a clear with a sticker the buttons come 36 frames after the logo
    // ends. The tap that follows must be dropped, not kept until then.
    app.step(20);
    app.tap(panel().clip("stickerBox.stickerNokori"));
    waitForButtons();
    auto& missing = pop->child<menu::StickerPop>("_stickerPopHint");
    auto& earned = pop->child<menu::StickerPop>("_stickerPop");
    ASSERT_FALSE(missing.visible());

    tapAndSettle(panel().clip("stickerBox.stickerNokori"));
    EXPECT_TRUE(missing.visible());
    missing.closeCommon();
    settle();

    tapAndSettle(frame());
    EXPECT_TRUE(earned.visible());
    // Sets the share request by hand; on the next frame the result's _loop() passes it on, added
    // to the base value.
    earned.openShareFlg = 7;
    app.step();
    EXPECT_EQ(pop->openFlg, ResultPop::OPEN_STICKER_SHARE + 7);
}

TEST_F(ResultPopTest, EachPanelLeavesItsOwnRequest) {
    for (const auto& [endTag, button, request] :
         {std::tuple{"BAD1", "_hintBtn", ResultPop::OPEN_HINT}, {"CLEAR1", "_shareBtn", ResultPop::OPEN_STAGE_SHARE}}) {
        open(endTag);
        waitForButtons();
        app.tap(panel().clip(button));
        EXPECT_EQ(pop->openFlg, request);
    }
}

TEST_F(ResultPopTest, TheFriendPopUpCoversTheResultUntilItIsClosed) {
    open("CLEAR1");
    waitForButtons();
    tapAndSettle(panel().clip("_lineAtBtn"));
    EXPECT_FALSE(app.tapPointOf(panel()._stageBtn));
    tapAndSettle(pop->clip("LineAtPop._dialogMC._closeBtn"));
    app.tap(panel()._stageBtn);
    app.waitForScene(shell::SceneId::SELECT);
}

TEST(StickerFrameTest, CutsATitleByCharactersNotBytes) {
    EXPECT_EQ(game::StickerFrame::shortTitle("ごきげんようね"), "ごきげんようね");
    // Seven characters stay whole, while eight become the first six and an ellipsis. Each of these
    // kana takes three bytes in UTF-8, so a cut by bytes could split one.
    EXPECT_EQ(game::StickerFrame::shortTitle("ごきげんようです"), "ごきげんよう…");
}

}  // namespace
