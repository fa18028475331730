// A press and its release that come at the same moment, as a tap on a touchpad or a click made by a program does.

#include "game/GameScene.h"
#include "menu/MenuFixture.h"
#include "menu/select/SelectWakuBaseMC.h"
#include "save/DataIkouPop.h"
#include "stage/STAGE_BASE.h"

namespace menu {
namespace {

// Walks through the screens with clicks that have no frame between press and release. A test lists
// its steps in the order in which a player could take them, and walk() proves for each that the
// click, and nothing before it, had the effect. The other helpers bring the app to a starting
// point or read its state.
class Click : public MenuFixture {
protected:
    /// A control, and what its click has done once it has been taken.
    struct Step {
        const char* what;
        // Looked up when the step is reached, since most controls do not exist while the table is
        // being built. Null means not there yet, and walk() goes on waiting.
        std::function<engine::DisplayObject*()> control;
        // Must be false before the click and become true after it, so it has to name a change and
        // not a lasting state.
        std::function<bool()> done;
    };

    /// Clicks each control where the walk has brought the player, once it has settled.
    void walk(const std::vector<Step>& steps) {
        // A failed ASSERT leaves only the function it stands in. Without this check the next walk
        // would run on from the wrong screen and bury the first failure under others.
        if (HasFatalFailure()) return;
        for (const auto& [what, control, done] : steps) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(app.waitUntil([&] { return control() && app.tapPointOf(*control()); }));
            // A control can be reachable while its pop-up is still moving, so the click waits some
            // frames more.
            app.step(SETTLE_FRAMES);
            // If the effect were there already, the wait below would succeed at once and the step
            // would prove nothing.
            ASSERT_FALSE(done());
            // Taken again after settling, because the control may have moved since it was first
            // found.
            const engine::Point point = *app.tapPointOf(*control());
            // No app.step() may come between these two calls: a frame in between would turn this
            // into an ordinary tap.
            app.press(point);
            app.release(point);
            ASSERT_TRUE(app.waitUntil(done));
        }
    }
    /// A replay of the stage, which starts without its cut-in.
    void replay(std::string_view tag) {
        int stageNo = 1;
        // Stage numbers begin at 1. The tag has to be one from the tables, since finding it is
        // what ends the loop.
        while (app.main().tables->getStageTag(stageNo) != tag) {
            ++stageNo;
        }
        pro().setStageSelectNo(stageNo);
        pro().setRetryFlg(1);
        changeTo(SceneId::GAME);
    }
    /// Changes the scene, past the video that the change may bring.
    void changeTo(SceneId scene) {
        if (HasFatalFailure()) return;
        app.main().sceneController->toScene(scene);
        // Searched for from the root of the stage, as the ad lies outside the scene, and anew at
        // each call. The cast turns a missing clip into null.
        const auto video = [&] {
            return dynamic_cast<engine::Clip*>(app.runtime().stage().find("Max_AdLayer.Max_VIDEO_AD"));
        };
        // Either outcome ends the wait, because not every change brings a video. Waiting for the
        // scene alone would hang behind the ad, and waiting for the ad alone would fail when none
        // comes.
        ASSERT_TRUE(app.waitUntil([&] { return video() || isScene(scene); }));
        if (!video()) return arriveAt(scene);
        // A video that fails leaves the static interstitial in its place.
        app.tap(video()->clip("failBtn"));
        // The interstitial replaces the video only after some frames, and its close button is of
        // use only from then on. Closing it lets the scene change go through.
        ASSERT_TRUE(app.waitUntil([&] { return app.main().adManager->isShownInterAdMC(); }));
        app.step(SETTLE_FRAMES);
        app.tap(app.main().clip("InterAdMC.closeButton"));
        arriveAt(scene);
    }
    // Valid only while the game scene is the current one.
    engine::Point stagePosition() const { return app.scene<game::GameScene>().stage().position(); }

    // The find comes first so that a path that does not exist yet counts as not shown, without
    // part() being asked for it.
    bool isShown(const std::string& path) const { return app.scene().find(path) && part(path).visible(); }
    // Being visible is not enough: a pop-up at x 1000 or beyond counts as closed.
    bool isOpen(const std::string& pop) const { return isShown(pop) && part(pop).x() < 1000; }
    bool isScene(SceneId id) const { return app.main().sceneController->getStartClass() == id; }
    // Reads the tile on the page that is showing, so slot 3 means the third tile of that page and
    // not stage 3 in general.
    bool isTileSelected(int slot) const {
        const auto& tile = select().page(select().pageNo()).child<SelectWakuBaseMC>("_stageMC" + std::to_string(slot));
        return tile.clip("_dialogMC.titleOn").visible();
    }
};

/// One control of each kind on every screen and pop-up, each clicked where the walk has brought the player. Items in
/// the bar are dragged rather than clicked, which the item bar's own tests cover.
TEST_F(Click, OfNoLengthIsTakenOnEveryScreenAndPopUp) {
    clearThrough(5);
    // Wraps a path into a lookup in whichever scene is current when the step runs. The path is
    // moved into the inner function, which outlives this call, and an app that is not running
    // gives null.
    const auto at = [this](std::string path) {
        return [this, path = std::move(path)] { return app.isRunning() ? app.scene().find(path) : nullptr; };
    };
    // The click goes to the tile's hit area, while isTileSelected() reads the tile's own clip. The
    // page is asked for at the moment of the click, which needs the select screen to be current.
    const auto tile = [this](int slot) {
        return [this, slot]() -> engine::DisplayObject* {
            return &select().page(select().pageNo()).clip("wakuAtari" + std::to_string(slot));
        };
    };
    // The order is part of the test: each step starts from what the one before it left. Tile 3
    // appears twice because the first click only selects it and the second enters the game.
    // Pop-ups opened from a pop-up are closed from the inside out, so the hint's confirmation goes
    // first, then the hints, then the menu. A new step belongs where its control is within reach,
    // and must leave the next one reachable.
    const std::vector<Step> screens{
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
    walk(screens);

    replay("NATTO");
    walk({
        {"the game's right arrow", at("rightBtn"),
         [&] {
             // The stage moves against the direction of the arrow, so going right brings it to a
             // negative x. The left arrow then has a way back to 0, which it would lack if it came
             // first.
             return stagePosition() == engine::Point{-640, 0};
         }},
        {"the game's left arrow", at("leftBtn"), [&] { return stagePosition() == engine::Point{}; }},
    });
    replay("DOLL");
    // Up comes first here, unlike the pair above: the stage starts away from the origin, or walk()
    // would find the first step already done.
    walk({
        {"the game's up arrow", at("upBtn"), [&] { return stagePosition() == engine::Point{}; }},
        {"the game's down arrow", at("downBtn"),
         [&] {
             return stagePosition() == engine::Point{0, -1420};
         }},
    });
    replay("DODGE");
    walk({{"the game's start button", at("startBtn"), [&] { return !isShown("startBtn"); }}});

    // Stage 31 cleared, short of the sticker goal, and then with it.
    clearThrough(30);
    pro().setStageSelectNo(31);
    pro().setLastEndFlg();
    // The ending was set as the last one before this change, so that the select screen finds it on
    // entering and brings its notice.
    changeTo(SceneId::SELECT);
    walk({
        {"the notice of the missing stickers", at("StickerYuudouMI._dialogMC.stickerPop.OKbtn"),
         [&] { return isShown("StickerYuudouMI._dialogMC._questionMC"); }},
        {"the notice's question", at("StickerYuudouMI._dialogMC._questionMC._tumaranaBtn"),
         [&] { return isShown("StickerYuudouMI._dialogMC._endMC"); }},
        {"the end of the notice", at("StickerYuudouMI._dialogMC._endMC._closeBtn"),
         [&] { return !isOpen("StickerYuudouMI"); }},
    });
    // The switch is on just for the loop that hands out the stickers of every stage, and is off
    // again before the select screen is entered.
    pro().TEST_DEBUG = 1;
    for (int stageNo = 1; stageNo <= app.main().tables->getStageNum(); ++stageNo) {
        pro().testStickerKaiho(stageNo);
    }
    pro().TEST_DEBUG = 0;
    // The same change as before, now with the stickers in hand, brings the other notice, which
    // closes with a single click.
    changeTo(SceneId::SELECT);
    walk({{"the notice of the sticker goal", at("StickerYuudouCOMP._dialogMC.stickerPop.OKbtn"),
           [&] { return !isOpen("StickerYuudouCOMP"); }}});

    collectEverything();
    changeTo(SceneId::SELECT);
    // A reference to the device's own list, so the count is read afresh at each check. It has to
    // be empty until now for one click to make it 1.
    const auto& shared = app.device.phone.shareSheet.opened;
    walk({
        {"the completion's sharing", at("CompletePop._dialogMC._shareBtn"), [&] { return shared.size() == 1; }},
        {"the completion", at("CompletePop._dialogMC._closeBtn"), [&] { return !isOpen("CompletePop"); }},
    });
    // The certificate is opened twice, from the album and from the title. Its title button is the
    // way between the two, so the last two steps depend on it.
    changeTo(SceneId::STICKER);
    walk({
        {"the album's certificate", at("syouzyou"), [&] { return isOpen("CompletePop"); }},
        {"the completion's way to the title", at("CompletePop._dialogMC._titleBtn"),
         [&] { return isScene(SceneId::TITLE); }},
        {"the title's certificate", at("completeBtn"), [&] { return isOpen("CompletePop"); }},
        {"the completion on the title", at("CompletePop._dialogMC._closeBtn"), [&] { return !isOpen("CompletePop"); }},
    });

    // The transfer pop-up hangs on the main clip and not on a scene, so at() would not find it.
    const auto transfer = [this](std::string path) {
        return [this, path = "dataIkouPop." + path] { return app.main().find(path); };
    };
    // Whether the pop-up is shown is asked first, so that its clip is looked up only while it is
    // there.
    const auto isPanel = [this](const char* panel) {
        return [this, panel] {
            return save::DataIkouPop::isShown() && app.main().clip("dataIkouPop").clip(panel).visible();
        };
    };
    const auto isClosed = [] { return !save::DataIkouPop::isShown(); };
    // Filled before the walk, since the paste button takes what the clipboard holds at the click.
    app.device.clipboard.setText("ABCD1234");
    const auto pasted = [this] {
        return app.main().clip("dataIkouPop").textField("jusin_in.input_mc.savekey_txt").text() == "ABCD1234";
    };
    save::DataIkouPop::show();
    walk({
        {"the transfer's import", transfer("top_in.torikomuBtn"), isPanel("jusin_in")},
        {"the transfer's pasting", transfer("jusin_in.input_mc.haritukeBtn"), pasted},
        {"the import", transfer("jusin_in.closeBtn"), isClosed},
    });
    // The walk above ended by closing the pop-up, so it is shown again and starts from its top
    // panel.
    save::DataIkouPop::show();
    walk({
        {"the transfer's sending", transfer("top_in.okuruBtn"), isPanel("sousin_in")},
        {"the sending", transfer("sousin_in.sendBtn"), isPanel("sousin2_in")},
        {"the sent save's copying", transfer("sousin2_in.send_ok_mc.copyBtn"),
         [this] {
             // The clipboard still holds the pasted "ABCD1234", which differs from the key on
             // show, so the comparison turns true only through the copy.
             return app.device.clipboard.text() ==
                    app.main().clip("dataIkouPop").textField("sousin2_in.send_ok_mc.savekey_txt").text();
         }},
        {"the sent save's withdrawal", transfer("sousin2_in.canBtn"), isPanel("sousin_in")},
        {"the transfer", transfer("sousin_in.closeBtn"), isClosed},
    });
}

}  // namespace
}  // namespace menu
