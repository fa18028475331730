/*
 * Shares from the camera and from the stage menu and reads the text that reaches the phone's share
 * sheet, then plays a new save from the title to the sticker album. The Share tests start with the
 * tutorial finished and go straight into stage 3, while the long test runs on the plain fixture so
 * that it meets the tutorial itself. That test depends on its order throughout, as each screen is
 * reached from the one before, and it ends with a restart to check what was saved.
 */
#include "game/GameScene.h"
#include "menu/MenuFixture.h"
#include "stage/STAGE_BASE.h"

namespace menu {
namespace {

// The host in the link is the apiHost setting given in Share's constructor, so the two must change
// together.
const std::string LINK_AND_TAG = "\nアプリ→https://api.invalid/qv-zib\n#Tivalune";

class Share : public MenuFixture {
protected:
    // With 0 no stage is cleared, but the tutorial is marked as finished.
    Share() : MenuFixture({.apiHost = "api.invalid"}) { clearThrough(0); }

    // The list keeps growing during a test, so a size of 1 also shows that no earlier tap shared
    // anything.
    const std::vector<platform::ShareSheet::Content>& shared() { return app.device.phone.shareSheet.opened; }

    void enterStage3() {
        pro().setStageSelectNo(3);
        pro().setRetryFlg(1);
        goTo(SceneId::GAME);
        app.step(2 * SETTLE_FRAMES);
    }
};

TEST_F(Share, TheCameraPausesTheStageAndSharesItsPhotograph) {
    enterStage3();
    tap("cameraBtn");
    const stage::STAGE_BASE& stage = app.scene<game::GameScene>().stage();
    EXPECT_EQ(stage._step, stage::STAGE_BASE::STEP_STOP);
    tap("CameraPop._dialogMC._shareBtn");
    ASSERT_EQ(shared().size(), 1U);
    // The camera writes a space before the dash and the stage menu's text further down has none.
    // The two expectations differ on purpose.
    EXPECT_EQ(shared()[0].text, "ステージ3 - 雨ふり下校" + LINK_AND_TAG);
    tap("CameraPop._dialogMC._closeBtn");
    EXPECT_EQ(stage._step, stage::STAGE_BASE::STEP_GAME);
}

TEST_F(Share, ATapDuringTheClosingDoesNotShareAtTheNextOpening) {
    enterStage3();
    tap("headerPop.header._menuBtn");
    tap("MenuPop._dialogMC._shareBtn");
    // A bare tap does not wait for the pop-up to close, so the tap on the share button in the next
    // line falls into the closing.
    app.tap(part("StageSharePop._dialogMC._stageShare._closeBtn"));
    tap("StageSharePop._dialogMC._stageShare._shareBtn");
    tap("MenuPop._dialogMC._shareBtn");
    EXPECT_THAT(shared(), testing::IsEmpty());

    // The same button on the open pop-up does share, which shows that the empty list above was not
    // due to a tap that missed.
    tap("StageSharePop._dialogMC._stageShare._shareBtn");
    ASSERT_EQ(shared().size(), 1U);
    EXPECT_EQ(shared()[0].text, "ステージ3- 雨ふり下校" + LINK_AND_TAG);
}

/// Everything by taps and the back key, from an empty save.
TEST_F(MenuFixture, ANewPlayerGetsRoundEveryScreenAndFindsItAllSaved) {
    // Waits until the clip exists and can be hit, and then for its pop-up to finish moving. The
    // find() must come first, since part() is for clips that are there.
    const auto tapWhenShown = [this](const std::string& path) {
        const auto takesTap = [&] { return app.scene().find(path) && app.tapPointOf(part(path)); };
        ASSERT_TRUE(app.waitUntil(takesTap)) << path;
        app.step(SETTLE_FRAMES);
        tap(path);
    };
    // The return type is spelled out because a lambda would otherwise return the clip by value and
    // not the one on the stage.
    const auto stage = [this]() -> engine::Clip& { return app.scene<game::GameScene>().stage(); };

    arriveAt(SceneId::TITLE);
    tap("startBtn");
    app.waitForScene(SceneId::GAME);
    // The tutorial's four pages are turned by the same hit area.
    for (int page = 0; page < 4; ++page)
        tapWhenShown("STAGE_PARASOL.stageAnim.hitArea_tutorial_1");
    tapWhenShown("STAGE_PARASOL.stageAnim.hitArea_table");
    tapWhenShown("ItemGetPop._dialogMC._closeBtn");
    app.step(SETTLE_FRAMES);
    app.drag(part("itemBoxPop.itemBox.itemMC_1").globalBounds().centre(), {535, 750});
    ASSERT_TRUE(app.waitUntil([&] { return stage().clip("title.mc.startBtnNormal").isOnLastFrame(); }));
    app.tap(stage().clip("title.mc.startBtnNormal"));

    arriveAt(SceneId::SELECT);
    EXPECT_TRUE(select().page(1).clip("_stageMC1._dialogMC.clearMark").isOnLastFrame());
    // One tap to select stage 3 and one to enter it.
    tapTile(3);
    tapTile(3);
    app.waitForScene(SceneId::GAME);
    ASSERT_TRUE(app.waitUntil([&] { return !app.scene<game::GameScene>().cutIn().isRunning(); }));
    tap("STAGE_RAIN.hitArea_blue");
    ASSERT_TRUE(app.waitUntil([&] { return app.scene().find("ResultPop") != nullptr; }));
    app.step(200);
    app.pressBackKey();

    arriveAt(SceneId::SELECT);
    tap("footerMC.rightBtn");
    app.step(SETTLE_FRAMES);
    settle();
    // Stage 6 is the first on page 2, and it becomes new when that page is visited, so the turn
    // above is needed for this and for the check after the restart.
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_NEW);
    app.tap(part("headerMC.stickerBtn"));
    arriveAt(SceneId::STICKER);
    tap("pages.page1._stickerMC6");
    tap("_stickerPop._dialogMC._shareBtn");
    tap("_sharePop._dialogMC._shareBtn");
    ASSERT_EQ(app.device.phone.shareSheet.opened.size(), 1U);
    EXPECT_THAT(app.device.phone.shareSheet.opened[0].text, testing::StartsWith("No.006- "));
    // The back key leads from the album to the select screen and from there to the title.
    for (const SceneId next : {SceneId::SELECT, SceneId::TITLE}) {
        app.pressBackKey();
        arriveAt(next);
    }

    app.restart();
    EXPECT_EQ(pro().checkStageStat(1), Tables::STEP_CLEAR);
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_NEW);
    // Two stages were played to their end, 1 and 3.
    EXPECT_EQ(pro().getStickerGetMAX(), 2);
}

}  // namespace
}  // namespace menu
