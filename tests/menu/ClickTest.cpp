// A press and its release that come at the same moment, as a tap on a touchpad or a click made by a program does.

#include "menu/MenuFixture.h"
#include "menu/select/SelectWakuBaseMC.h"

namespace menu {
namespace {

class Click : public MenuFixture {
protected:
    bool isShown(const std::string& path) const { return app.scene().find(path) && part(path).visible(); }
    bool isOpen(const std::string& pop) const { return isShown(pop) && part(pop).x() < 1000; }
    bool isScene(SceneId id) const { return app.main().sceneController->getStartClass() == id; }
    bool isTileSelected(int slot) const {
        const auto& tile = select().page(select().pageNo()).child<SelectWakuBaseMC>("_stageMC" + std::to_string(slot));
        return tile.clip("_dialogMC.titleOn").visible();
    }
};

/// One control of each kind on every screen and pop-up, each clicked where the walk has brought the player. Items in
/// the bar are dragged rather than clicked, which the item bar's own tests cover.
TEST_F(Click, OfNoLengthIsTakenOnEveryScreenAndPopUp) {
    clearThrough(5);
    const auto at = [this](std::string path) {
        return [this, path = std::move(path)] { return app.isRunning() ? app.scene().find(path) : nullptr; };
    };
    const auto tile = [this](int slot) {
        return [this, slot]() -> engine::DisplayObject* {
            return &select().page(select().pageNo()).clip("wakuAtari" + std::to_string(slot));
        };
    };
    const struct {
        const char* what;
        std::function<engine::DisplayObject*()> control;
        std::function<bool()> done;
    } walk[]{
        {"the title's friend link", at("lineBtn"), [&] { return isOpen("LineAtPop"); }},
        {"the friend-link pop-up", at("LineAtPop._dialogMC._closeBtn"), [&] { return !isOpen("LineAtPop"); }},
        {"the title", at("startBtn"), [&] { return isScene(SceneId::SELECT); }},
        {"the review prompt", at("ReviewPop._dialogMC._questionMC._madaBtn"),
         [&] { return isShown("ReviewPop._dialogMC._endMC"); }},
        {"the end of the review prompt", at("ReviewPop._dialogMC._endMC._closeBtn"),
         [&] { return !isOpen("ReviewPop"); }},
        {"the notice of ads", at("AboutAdPop._dialogMC._closeBtn"), [&] { return !isOpen("AboutAdPop"); }},
        {"the select screen's arrow", at("footerMC.rightBtn"), [&] { return select().pageNo() == 2; }},
        {"the select screen's dot", at("footerMC._pageMC1"), [&] { return select().pageNo() == 1; }},
        {"a stage tile", tile(3), [&] { return isTileSelected(3); }},
        {"the selected stage tile", tile(3), [&] { return isScene(SceneId::GAME); }},
        {"the game's menu button", at("headerPop.header._menuBtn"), [&] { return isOpen("MenuPop"); }},
        {"the menu's hints", at("MenuPop._dialogMC._hintBtn"), [&] { return isOpen("HintPop"); }},
        {"a locked hint", at("HintPop._dialogMC._hint1Btn"), [&] { return isOpen("HintPop.KaihoPop"); }},
        {"the hint's unlocking", at("HintPop.KaihoPop._dialogMC._closeBtn"),
         [&] { return !isOpen("HintPop.KaihoPop"); }},
        {"the hints", at("HintPop._dialogMC._closeBtn"), [&] { return !isOpen("HintPop"); }},
        {"the menu's sharing", at("MenuPop._dialogMC._shareBtn"), [&] { return isOpen("StageSharePop"); }},
        {"the stage's sharing", at("StageSharePop._dialogMC._stageShare._closeBtn"),
         [&] { return !isOpen("StageSharePop"); }},
        {"the menu", at("MenuPop._dialogMC._closeBtn"), [&] { return !isOpen("MenuPop"); }},
        {"the camera button", at("cameraBtn"), [&] { return isOpen("CameraPop"); }},
        {"the photograph", at("CameraPop._dialogMC._closeBtn"), [&] { return !isOpen("CameraPop"); }},
        {"a place in the stage", at("STAGE_RAIN.hitArea_entrance"),
         [&] { return isShown("STAGE_RAIN.hitArea_locker"); }},
        {"the locker", at("STAGE_RAIN.hitArea_locker"), [&] { return isShown("STAGE_RAIN.hitArea_kappa"); }},
        {"an item in the stage", at("STAGE_RAIN.hitArea_kappa"), [&] { return isOpen("ItemGetPop"); }},
        {"the new item", at("ItemGetPop._dialogMC._closeBtn"), [&] { return !isOpen("ItemGetPop"); }},
        {"an ending in the stage", at("STAGE_RAIN.hitArea_blue"), [&] { return isOpen("ResultPop"); }},
        {"the result", at("ResultPop._dialogMC.StageBad._stageBtn"), [&] { return isScene(SceneId::SELECT); }},
        {"the select screen's sound switch", at("headerMC.soundBtn"), [&] { return app.main().soundNg() == 1; }},
        {"the select screen's album button", at("headerMC.stickerBtn"), [&] { return isScene(SceneId::STICKER); }},
        {"a sticker in the album", at("pages.page1._stickerMC1"), [&] { return isOpen("_stickerPop"); }},
        {"the sticker", at("_stickerPop._dialogMC._shareBtn"), [&] { return isOpen("_sharePop"); }},
        {"the sticker's sharing", at("_sharePop._dialogMC._closeBtn"), [&] { return !isOpen("_sharePop"); }},
        {"the sticker's close area", at("_stickerPop._dialogMC._closeHitAreaMC"),
         [&] { return !isOpen("_stickerPop"); }},
        {"the album's arrow", at("_footerMC.rightBtn"), [&] { return isShown("pages.page2"); }},
        {"the album", at("_backBtn"), [&] { return isScene(SceneId::SELECT); }},
    };
    arriveAt(SceneId::TITLE);
    for (const auto& [what, control, done] : walk) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(app.waitUntil([&] { return control() && app.tapPointOf(*control()); }));
        app.step(SETTLE_FRAMES);
        ASSERT_FALSE(done());
        const engine::Point point = *app.tapPointOf(*control());
        app.press(point);
        app.release(point);
        ASSERT_TRUE(app.waitUntil(done));
    }
}

}  // namespace
}  // namespace menu
