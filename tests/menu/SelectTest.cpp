/*
 * Drives the stage select screen through the whole app with taps and a chosen save, and checks
 * selection, page turns, unlocking, the ending and the notices. A test first writes the save
 * through pro() and then enters the screen, because the screen takes its page, locks and pop-ups
 * from that save on arrival. The helpers tile() and tapTile() work on the page that is current at
 * the time of the call, so the same slot number means another stage after a turn. Checks on what
 * happens during a change of scene or page avoid goTo() and turn(), which return after the screen
 * has come to rest.
 */
#include "engine/Runtime.h"
#include "engine/display/BitmapData.h"
#include "game/BitmapDataMaster.h"
#include "menu/FooterMC.h"
#include "menu/MenuFixture.h"
#include "menu/select/SelectWakuBaseMC.h"
#include "services/MyAnalytics.h"
#include "shell/MainShori.h"

namespace menu {
namespace {

class Select : public MenuFixture {
protected:
    SelectWakuBaseMC& tile(int slot) {
        return select().page(select().pageNo()).child<SelectWakuBaseMC>("_stageMC" + std::to_string(slot));
    }
    bool isSelected(int slot) { return tile(slot).clip("_dialogMC.titleOn").visible(); }
    bool isOpen(const std::string& pop) { return app.scene().find(pop) && part(pop).visible(); }

    // Taps a footer control by its clip name, an arrow or a dot. The two frames let the turn
    // begin, since the page is idle before the tap as well and settle() waits for nothing more
    // than idleness.
    void turn(const std::string& control) {
        app.tap(part("footerMC." + control));
        app.step(2);
        settle();
    }
    // Marks both notices as answered, so that neither ReviewPop nor AboutAdPop opens over the page
    // and gets in the way of the taps.
    void dismissPrompts() {
        pro().setReviewFlg(progress::Pro::PROMPT_DONE);
        pro().finishAboutAdPop();
    }
};

TEST_F(Select, OpensWithTheLastStageSelected) {
    collectEverything();
    // A full save otherwise greets the player with CompletePop.
    pro().finishCompletePop();
    // Pages 1 to 6 hold five stages each: stage 6 gives page (6 - 1) / 5 + 1 = 2 and slot (6 - 1)
    // % 5 + 1 = 1. Stages 31 and 32 break the pattern with a page of their own, 7 and 8, both in
    // slot 1.
    for (const auto& [stageNo, page, slot] : {std::tuple{5, 1, 5}, {6, 2, 1}, {30, 6, 5}, {31, 7, 1}, {32, 8, 1}}) {
        pro().setStageSelectNo(stageNo);
        goTo(SceneId::SELECT);
        EXPECT_EQ(select().pageNo(), page);
        EXPECT_TRUE(isSelected(slot));
        EXPECT_EQ(part("footerMC.leftBtn").visible(), page > 1);
        EXPECT_EQ(part("footerMC.rightBtn").visible(), page < 8);
    }
}

TEST_F(Select, PicturesArePaintedAheadBehindTheCurtainAndWhileAPageCloses) {
    collectEverything();
    pro().finishCompletePop();
    pro().setStageSelectNo(1);
    // Tells whether the current frame's draw list holds a Prefetch for the stage's thumbnail. It
    // compares the visual, so it depends on getStageBmp() being asked with the same arguments as
    // the tile uses, the cleared state among them.
    const auto isAskedFor = [&](int stageNo) {
        const auto thumbnail = app.main().bitmapDataMaster->getStageBmp(stageNo, 1, 1, pro().isStageCleared(stageNo));
        const engine::DrawList list = app.runtime().drawList();
        return std::ranges::any_of(list, [&](const engine::DrawCommand& command) {
            const auto* wish = std::get_if<engine::Prefetch>(&command);
            return wish && wish->visual == thumbnail->visual();
        });
    };
    // Starts from a scene that asks for no stage pictures, so that a later request must come from
    // the select screen.
    goTo(SceneId::STICKER);
    EXPECT_FALSE(isAskedFor(1));
    // Not goTo(), which would return after the curtain has opened, too late to see the pictures
    // asked for behind it.
    app.main().sceneController->toScene(SceneId::SELECT);
    ASSERT_TRUE(app.waitUntil([&] { return isAskedFor(1) && isAskedFor(5); }));
    EXPECT_FALSE(app.main().sceneController->getStartClass()) << "the curtain has opened already";
    arriveAt(SceneId::SELECT);
    settle();

    // A jump by the dots goes to a page that was not prepared, which starts on it as the old page closes.
    EXPECT_FALSE(isAskedFor(26));
    // Stage 26 is the first on page 6. A bare tap is used because turn() would wait until the new
    // page is in place, and the check below needs the moment before it is visible.
    app.tap(part("footerMC._pageMC6"));
    ASSERT_TRUE(app.waitUntil([&] { return isAskedFor(26); }));
    EXPECT_FALSE(select().page(6).visible()) << "the new page was shown first";
}

TEST_F(Select, UnlocksWaitForTheirPageAndTheMiddleTileComesLast) {
    clearThrough(4);
    dismissPrompts();
    // Stages 6 and 7 wait in slots 1 and 2 of page 2. Arriving on page 1 puts stage 8, the middle
    // tile of page 2, in waiting too, but does not make it new before its page is seen.
    for (const int stageNo : {6, 7})
        pro().changeStageStat(stageNo, Tables::STEP_TAIKI);
    goTo(SceneId::SELECT);
    EXPECT_EQ(pro().checkStageStat(8), Tables::STEP_KAIHO_TAIKI);

    turn("rightBtn");
    EXPECT_EQ(pro().checkStageStat(8), Tables::STEP_NEW);
    EXPECT_FALSE(tile(3).clip("_dialogMC.samune_kaiho").visible());
    EXPECT_TRUE(isSelected(4));
    tapTile(5);
    EXPECT_TRUE(isSelected(4)) << "stage 10 is locked";

    turn("_pageMC1");
    EXPECT_FALSE(isSelected(4)) << "one tile at most is selected over all the pages";
    tapTile(3);
    EXPECT_TRUE(isSelected(3));
    // The first tap on a tile selects it, and a tap on the selected tile enters the stage.
    tapTile(3);
    app.waitForScene(SceneId::GAME);
    EXPECT_EQ(pro().getStageSelectNo(), 3);
}

TEST_F(Select, ATileTakesPressesOnItsWholeAreaAndWithinItsCircle) {
    clearThrough(5);
    dismissPrompts();
    pro().setStageSelectNo(3);
    goTo(SceneId::SELECT);
    const engine::Point middle = select().page(1).clip("wakuAtari2").position();
    // Offsets count from the hit area's position, with y growing downwards. The last point lies
    // about 168 away from it, which is outside the circle, and 10 below the first point, which is
    // outside the area.
    const struct {
        engine::Point offset;
        bool selects;
    } cases[]{
        {{100, 125}, true},   // the bottom strip of the area, beside its corner
        {{0, -125}, true},    // above the area, within the circle
        {{100, 135}, false},  // below both
    };
    for (const auto& [offset, selects] : cases) {
        // Moves the selection back to slot 1, or a hit in one case would leave tile 2 selected for
        // the next.
        select().page(1).wakuSelectAnim(1);
        app.tap(middle + offset);
        EXPECT_EQ(isSelected(2), selects) << offset.x << ", " << offset.y;
    }
}

TEST_F(Select, ATapMadeBeforeThePageTakesInputIsNotKeptForLater) {
    clearThrough(5);
    dismissPrompts();
    // The press comes too early in both rounds. The release comes early in the first and after the
    // page takes input in the second, and neither may count as a tap. Slot 5 is selected from the
    // save, so slot 3 starts out unselected.
    for (const bool heldUntilItDoes : {false, true}) {
        app.main().sceneController->toScene(SceneId::SELECT);
        app.waitForScene(SceneId::SELECT);
        ASSERT_FALSE(select().isIdle());
        const engine::Point point = select().page(1).clip("wakuAtari3").position();
        app.press(point);
        if (heldUntilItDoes) settle();
        app.release(point);
        settle();
        app.step(2);
        EXPECT_FALSE(isSelected(3)) << (heldUntilItDoes ? "held until the page took input" : "a click");
    }
}

TEST_F(Select, RemembersOneArrowPressedDuringATurn) {
    clearThrough(0);
    goTo(SceneId::SELECT);
    // From page 1 the first press turns to page 2, the second is remembered and leads to page 3,
    // and the third is dropped.
    for (int press = 0; press < 3; ++press) {
        app.tap(part("footerMC.rightBtn"));
        app.step(3);
    }
    // Long enough for a further turn to show if the third press had been kept as well.
    app.step(200);
    EXPECT_EQ(select().pageNo(), 3);
}

TEST_F(Select, TheLastPagesTellWhatIsLeftAndPlayTheEnding) {
    clearThrough(29);
    dismissPrompts();
    goTo(SceneId::SELECT);
    turn("_pageMC7");
    EXPECT_EQ(select().page(7).textField("clearNO_MC.f.f.last.stgNo").text(), "ステージ30");
    EXPECT_TRUE(select().page(7).clip("clearNO_MC").visible());

    clearThrough(30);
    pro().setStageSelectNo(31);
    pro().setLastEndFlg();
    // The harness's own goTo(), because the fixture's would wait for the page to be idle, and by
    // then the ending has played and the left arrow is back.
    app.goTo(SceneId::SELECT);
    EXPECT_FALSE(part("footerMC.leftBtn").visible());
    settle();
    EXPECT_EQ(select().page(7).clip("endingMC").currentLabel(), "ENDING_ANM_END");
    EXPECT_TRUE(part("footerMC.leftBtn").visible());
    EXPECT_EQ(text("StickerYuudouMI._dialogMC.stickerPop.stickerText"), "69");
    EXPECT_EQ(select().page(8).clip("_stageMC1._dialogMC.samune_kaiho.samune.box1").currentFrame(), 2);
    EXPECT_EQ(select().page(8).clip("_stageMC1._dialogMC.samune_kaiho.samune.box2").currentFrame(), 1);
    app.step(SETTLE_FRAMES);
    tap("StickerYuudouMI._dialogMC.stickerPop.OKbtn");
    // With the review flag at PROMPT_DONE the OK button closes the pop-up. With the flag at 1 it
    // leads on to the review question, as the last test shows.
    EXPECT_FALSE(isOpen("StickerYuudouMI")) << "the review has been answered";
}

TEST_F(Select, NoticesComeOneAfterAnotherAndOnlyOnce) {
    clearThrough(5);
    goTo(SceneId::SELECT);
    app.step(SETTLE_FRAMES);
    EXPECT_FALSE(isOpen("AboutAdPop"));
    tap("ReviewPop._dialogMC._questionMC._omosiroBtn");
    tap("ReviewPop._dialogMC._reviewMC._noReviewBtn");
    // One refusal leaves the flag at 1, not at PROMPT_DONE, so the question may come once more
    // with the ending. The ordinary visit after the restart does not repeat it.
    EXPECT_EQ(pro().getReviewFlg(), 1);
    tap("ReviewPop._dialogMC._endMC._closeBtn");
    app.step(SETTLE_FRAMES);
    tap("AboutAdPop._dialogMC._closeBtn");

    app.restart();
    goTo(SceneId::SELECT);
    EXPECT_FALSE(isOpen("ReviewPop"));
    EXPECT_FALSE(isOpen("AboutAdPop"));
}

TEST_F(Select, ANoticeAsksOnceMoreAfterAFirstRefusalAndSendsTheSecondAnswerApart) {
    // A reference to the live list, so the checks below see events that are sent after this line.
    const auto& sent = app.main().mainShori->analytics->sentUniqueEvents();
    clearThrough(5);
    goTo(SceneId::SELECT);
    app.step(SETTLE_FRAMES);
    tap("ReviewPop._dialogMC._questionMC._madaBtn");
    EXPECT_EQ(pro().getReviewFlg(), 1);
    EXPECT_THAT(sent, testing::IsEmpty()) << "the review prompt sends nothing";
    tap("ReviewPop._dialogMC._endMC._closeBtn");
    app.step(SETTLE_FRAMES);
    tap("AboutAdPop._dialogMC._closeBtn");

    // The second question is reached through the pop-up that follows the ending, not through
    // ReviewPop. Its answer ends the matter with PROMPT_DONE and is the first to send an event.
    clearThrough(30);
    pro().setStageSelectNo(31);
    pro().setLastEndFlg();
    goTo(SceneId::SELECT);
    app.step(SETTLE_FRAMES);
    EXPECT_FALSE(isOpen("ReviewPop"));
    tap("StickerYuudouMI._dialogMC.stickerPop.OKbtn");
    ASSERT_TRUE(part("StickerYuudouMI._dialogMC._questionMC").visible()) << "the review is still open";
    tap("StickerYuudouMI._dialogMC._questionMC._tumaranaBtn");
    EXPECT_EQ(pro().getReviewFlg(), progress::Pro::PROMPT_DONE);
    EXPECT_THAT(sent, testing::ElementsAre("ReviewTumaranai2"));
    tap("StickerYuudouMI._dialogMC._endMC._closeBtn");
    EXPECT_FALSE(isOpen("StickerYuudouMI"));
}

}  // namespace
}  // namespace menu
