/*
 * Walks through the sticker album: its pages, the pop-up of a sticker, the pictures it asks for
 * ahead and the certificate of a full collection. Each test first sets the progress and then
 * enters the screen. Controls are named by their path in the scene, and the state is read back
 * from the same clips.
 */
#include "engine/Runtime.h"
#include "engine/display/BitmapData.h"
#include "game/BitmapDataMaster.h"
#include "menu/MenuFixture.h"
#include "menu/share/CompletePop.h"
#include "progress/Tables.h"

namespace menu {
namespace {

using Album = MenuFixture;

const std::string DIALOG = "_stickerPop._dialogMC.";

TEST_F(Album, FollowsThePopUpAcrossAPageAndLeadsToAnOpenStage) {
    clearThrough(0);
    goTo(SceneId::STICKER);
    tap("pages.page1._stickerMC16");
    EXPECT_EQ(text(DIALOG + "dialogCenter._wakuCenterHintMC._stageNo"), "< ステージ6 >");
    // Four steps lead from sticker 16, the last cell of page 1, to sticker 20. The page behind the
    // pop-up has to turn with it, and the stage of that sticker is still closed, so its name is
    // masked and the way there cannot be tapped.
    for (int step = 0; step < 4; ++step)
        tap(DIALOG + "_rightBtn");
    EXPECT_EQ(part("pages.page2").x(), 320);
    EXPECT_FALSE(part("pages.page1").visible());
    EXPECT_EQ(text(DIALOG + "dialogCenter._wakuCenterHintMC._stageTxt"), "？？？");
    EXPECT_FALSE(app.tapPointOf(part(DIALOG + "_gotoStickerBtn")));

    app.tap(engine::Point{40, 800});
    app.step(SETTLE_FRAMES);
    goTo(SceneId::STICKER);
    EXPECT_TRUE(part("pages.page2").visible()) << "the page is remembered";
    tap("_footerMC.leftBtn");
    tap("pages.page1._stickerMC5");
    tap(DIALOG + "_gotoStickerBtn");
    app.waitForScene(SceneId::GAME);
    EXPECT_EQ(pro().getStageSelectNo(), 3);
}

TEST_F(Album, HasEveryStickerPaintedAheadForAJumpByTheDots) {
    collectEverything();
    pro().finishCompletePop();
    const int last = app.main().tables->getStickerMax();
    // Counts the draw list's prefetch wishes that are for sticker pictures. A wish is matched by
    // the address of its visual, so the pointers are compared and never followed.
    const auto askedFor = [&] {
        std::vector<const engine::Visual*> visuals;
        for (const engine::DrawCommand& command : app.runtime().drawList()) {
            if (const auto* wish = std::get_if<engine::Prefetch>(&command)) visuals.push_back(wish->visual.get());
        }
        int count = 0;
        for (int stickerNo = 1; stickerNo <= last; ++stickerNo) {
            count += std::ranges::count(visuals, app.main().bitmapDataMaster->getStickerBmp(stickerNo)->visual().get());
        }
        return count;
    };
    goTo(SceneId::STICKER);
    // The last page is drawn, and so fetched, as it slides in, before it is prepared: it must be asked for all the
    // same.
    app.tap(part("_footerMC._pageMC8"));
    app.step();
    // The list itself is not used: asking for it draws the sliding page, which is the state the
    // test needs before it counts.
    app.runtime().drawList();
    ASSERT_TRUE(app.waitUntil([&] { return askedFor() == last; }));
}

TEST_F(Album, CentresItsLastRowAndLetsRareStickersShineUnowned) {
    goTo(SceneId::STICKER);
    tap("_footerMC._pageMC8");
    EXPECT_FALSE(part("_footerMC.rightBtn").visible());
    EXPECT_FALSE(part("pages.page8._stickerMC16").visible());
    // Fifteen stickers are left for this page, so its last three are cells 13 to 15, and centring
    // puts the middle one at 0.
    EXPECT_EQ(part("pages.page8._stickerMC14").x(), 0);
    // Seven full pages of 16 come before this one, so cell 1 is sticker 113 and cell 15 is sticker
    // 127.
    for (int cell = 1; cell <= 15; ++cell) {
        EXPECT_EQ(part("pages.page8._stickerMC" + std::to_string(cell) + "._hikariMC").visible(),
                  app.main().tables->getStickerRarity(112 + cell) > 1);
    }
}

TEST_F(Album, KeepsOneCertificate) {
    collectEverything();
    pro().finishCompletePop();
    goTo(SceneId::STICKER);
    EXPECT_TRUE(part("_compMC.stickerComp").visible());
    for (int visit = 0; visit < 2; ++visit) {
        tap("syouzyou");
        tap("CompletePop._dialogMC._closeBtn");
    }
    // A certificate added anew at each visit would leave two in the scene, even if only one were
    // visible.
    const auto isCertificate = [](const auto& child) { return dynamic_cast<CompletePop*>(child.get()) != nullptr; };
    EXPECT_EQ(std::ranges::count_if(app.scene().children(), isCertificate), 1);
    tap("syouzyou");
    tap("CompletePop._dialogMC._titleBtn");
    arriveAt(SceneId::TITLE);
    tap("completeBtn");
    EXPECT_FALSE(part("CompletePop._dialogMC._titleBtn").visible());
}

}  // namespace
}  // namespace menu
