/*
 * Drives the running app to its screens and pop-ups and has a camera take their pictures. Each
 * visit is a free function that wraps the app it is given in a Guide, writes whatever save state
 * it needs through Pro, and then enters scenes and taps instances by their dotted paths, shooting
 * between the moves. Time passes in frames, by fixed counts or by waiting for a condition, and a
 * wait that fails here throws, which ends the visit. Save changes come before the scene that is to
 * show them. The list at the end gives the visits to the caller.
 */
#include "Tour.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "game/GameScene.h"
#include "game/pop/ResultPop.h"
#include "game/pop/StageResultBase.h"
#include "harness/BlankScene.h"
#include "menu/select/SelectScene.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "save/DataIkouPop.h"
#include "save/ErrorScreen.h"
#include "save/ErrorTexts.h"
#include "shell/BaseLoading.h"
#include "shell/MainShori.h"
#include "stage/STAGE_BASE.h"

namespace screens {
namespace {

using progress::Tables;
using shell::SceneId;

/// Long enough for any pop-up to open or close, and any page to slide.
constexpr int SETTLE_FRAMES = 16;
// Frames, not milliseconds: settle(SECOND) steps as many frames as the app runs in a second at its
// default rate.
constexpr int SECOND = engine::Runtime::DEFAULT_FRAME_RATE;
constexpr int STAGES_PER_PAGE = 5;

// The result's content is the first child of _dialogMC, and its class differs by stage, hence the
// cast to the shared base. A child of another class throws std::bad_cast, which fails the visit
// instead of reading a wrong object. It serves both a pop-up found by its path and one that
// endings() makes itself.
engine::Clip& retryButton(engine::Clip& result) {
    return dynamic_cast<game::StageResultBase&>(*result.clip("_dialogMC").children().at(0))._retryBtn;
}

/// The moves of a player and of a developer who sets a save up, on one app.
class Guide {
public:
    // Keeps only a reference, so the app must outlive the guide; each visit holds its guide as a
    // local.
    explicit Guide(harness::App& app) : app(app) {}

    // Asked of the app on each call, so that the guide keeps no pointer of its own across a
    // restart or a change of scene.
    progress::Pro& pro() const { return *app.main().pro; }
    const Tables& tables() const { return *app.main().tables; }
    engine::Clip& part(const std::string& path) const { return app.scene().clip(path); }
    bool has(const std::string& path) const { return app.scene().find(path) != nullptr; }

    void settle(int frames = SETTLE_FRAMES) { app.step(frames); }
    // Settles after the tap, so a picture taken next shows the pop-up open and not on its way.
    // Code that wants the movement itself calls app.tap and counts its own frames.
    void tap(const std::string& path) {
        app.tap(part(path));
        settle();
    }
    /// Waits until the instance is shown and takes a tap, and then taps it.
    void tapWhenShown(const std::string& path) {
        // The order counts: has() comes first, so part() is asked only for an instance that
        // exists, and a tap point is sought only once it is shown.
        const auto takesTap = [&] { return has(path) && part(path).isShown() && app.tapPointOf(part(path)); };
        if (!app.waitUntil(takesTap)) throw std::runtime_error(fmt::format("\"{}\" never took a tap", path));
        tap(path);
    }

    // Brings a scene to rest after a change that has already been asked for. The select screen
    // goes on moving after it has arrived, so it must also report that it is idle. Visits that
    // want it in motion call app.waitForScene instead.
    void arriveAt(SceneId scene) {
        app.waitForScene(scene);
        app.main().adManager->closeJishaZengamen();
        if (scene == SceneId::SELECT && !app.waitUntil([&] { return selectScene().isIdle(); }))
            throw std::runtime_error("the select screen never came to rest");
        settle();
    }
    // Returns only once the new scene is at rest, so state that the scene is to show must be set
    // before this call.
    void goTo(SceneId scene) {
        app.main().sceneController->toScene(scene);
        arriveAt(scene);
    }
    menu::SelectScene& selectScene() const { return app.scene<menu::SelectScene>(); }

    // Saves.

    void leaveTutorial() {
        pro().setStageSelectNo(1);
        pro().tutorialEnd();
    }
    // Clears stages 1 to lastStageNo, each with the ending CLEAR1, and leaves the last of them
    // selected. With 0 the loop does not run and only the tutorial is left behind, as album() uses
    // it. Callers that want another stage selected must set it afterwards.
    void clearThrough(int lastStageNo) {
        leaveTutorial();
        for (int stageNo = 1; stageNo <= lastStageNo; ++stageNo) {
            // The two calls after this one take no stage number, so the stage is selected first.
            pro().setStageSelectNo(stageNo);
            pro().stickerArrReset();
            pro().setEndFlg("CLEAR1");
            pro().changeStageStat(stageNo, Tables::STEP_CLEAR);
        }
    }
    void collectEverything() {
        leaveTutorial();
        // The debug switch is on only around the call that opens everything, so the rest of the
        // visit runs as in play.
        pro().TEST_DEBUG = 1;
        pro().testAllKaiho();
        pro().TEST_DEBUG = 0;
    }
    /// No review prompt and no notice about ads.
    void answerPrompts() {
        pro().setReviewFlg(progress::Pro::PROMPT_DONE);
        pro().finishAboutAdPop();
    }

    // The game screen.

    game::GameScene& game() const { return app.scene<game::GameScene>(); }
    /// Enters the stage as a retry, which skips its cut-in.
    void enterStage(int stageNo, bool retry = true) {
        // Both values are set before the scene changes, as the game screen is given neither
        // directly.
        pro().setStageSelectNo(stageNo);
        pro().setRetryFlg(retry ? 1 : 0);
        goTo(SceneId::GAME);
    }
    // Waits for two things, as either alone is not enough: the cut-in must be over and the stage
    // must have reached its playing step. Taps on the stage belong after this.
    void untilPlaying() {
        const auto isPlaying = [&] {
            return !game().cutIn().isRunning() && game().stage()._step == stage::STAGE_BASE::STEP_GAME;
        };
        if (!app.waitUntil(isPlaying)) throw std::runtime_error("the stage never became playable");
        settle();
    }
    /// Ends the stage at once with this ending, as its script would.
    void endWith(const std::string& endTag) {
        // Setting the tag only starts the ending; the result comes some frames later. The retry
        // button serves as the sign that the result has played through to its buttons.
        game().stage().endTag = endTag;
        if (!app.waitUntil([&] { return has("ResultPop") && retryButton(part("ResultPop")).isShown(); }))
            throw std::runtime_error("the result's buttons never came");
    }

    harness::App& app;
};

// The title.

void titles(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.arriveAt(SceneId::TITLE);
    camera.shoot("title-first");
    // The title is already on screen when the save changes, so the app is restarted to have it
    // built from the new state. The same is done again below once everything is collected.
    guide.leaveTutorial();
    app.restart();
    guide.arriveAt(SceneId::TITLE);
    camera.shoot("title");
    guide.tap("lineBtn");
    camera.shoot("friend-link");
    guide.collectEverything();
    app.restart();
    guide.arriveAt(SceneId::TITLE);
    camera.shoot("title-complete");
    guide.tap("completeBtn");
    camera.shoot("certificate");
}

void curtain(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.arriveAt(SceneId::TITLE);
    // Calls the controller itself, since goTo would return only after the curtain had gone. The
    // pictures are taken 4 and 12 frames into the change.
    app.main().sceneController->toScene(SceneId::SELECT);
    app.step(4);
    camera.shoot("curtain-closing");
    app.step(8);
    camera.shoot("curtain");
}

// The stage select.

void selectPages(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.collectEverything();
    // With everything collected, the select screen has a notice to show over its pages, so the
    // notices are marked as done before the first page is opened. selectEnding leaves
    // finishCompletePop out to get that very notice.
    guide.pro().finishCompletePop();
    guide.pro().setStickerYudoFlg(2);
    guide.answerPrompts();
    // The selected stage decides the page. Pages 1 to 6 get stages 1, 6, 11, 16, 21 and 26, the
    // first of each five. For page 7 both terms give 31, and for page 8 the second term gives 32,
    // where the first would give 36.
    for (int page = 1; page <= menu::SelectScene::PAGE_MAX; ++page) {
        // The ending and the hidden stage have a page each.
        guide.pro().setStageSelectNo(std::min((page - 1) * STAGES_PER_PAGE + 1, 30 + page - 6));
        guide.goTo(SceneId::SELECT);
        camera.shoot(fmt::format("select-{}", page));
    }
}

// Leaves answerPrompts out on purpose, since the prompts are the subject. Each tap leads to the
// next panel of the review prompt, and closing the last one makes way for the notice about ads.
void selectNotices(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.clearThrough(5);
    guide.goTo(SceneId::SELECT);
    camera.shoot("review-question");
    guide.tap("ReviewPop._dialogMC._questionMC._omosiroBtn");
    camera.shoot("review-ask");
    guide.tap("ReviewPop._dialogMC._reviewMC._noReviewBtn");
    camera.shoot("review-thanks");
    guide.tap("ReviewPop._dialogMC._endMC._closeBtn");
    guide.settle();
    camera.shoot("about-ads");
}

void selectUnlock(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.clearThrough(4);
    guide.answerPrompts();
    // With five stages to a page, 6 and 7 lie on the second page. That is why the visit turns the
    // page below before it shoots the unlock.
    for (const int stageNo : {6, 7})
        guide.pro().changeStageStat(stageNo, Tables::STEP_TAIKI);
    // Not goTo, which would wait until the screen is idle, when the clear mark has already been
    // stamped. Six frames after arrival it is still under way.
    app.main().sceneController->toScene(SceneId::SELECT);
    app.waitForScene(SceneId::SELECT);
    app.step(6);
    camera.shoot("select-clear-mark");
    guide.settle(SECOND);
    // Tapped through the app, so that the frames up to the picture are counted here: the unlock is
    // caught 20 steps after the tap.
    app.tap(guide.part("footerMC.rightBtn"));
    app.step(20);
    camera.shoot("select-unlock");
    if (!app.waitUntil([&] { return guide.selectScene().isIdle(); }))
        throw std::runtime_error("the unlock never ended");
    guide.settle();
    camera.shoot("select-unlocked");
}

void selectEnding(harness::App& app, const Camera& camera) {
    Guide guide(app);
    // First the state before the ending: 29 stages are cleared and 30 is selected, so the screen
    // opens on the sixth page and the seventh is reached by its button.
    guide.clearThrough(29);
    guide.answerPrompts();
    guide.pro().setStageSelectNo(30);
    guide.goTo(SceneId::SELECT);
    guide.tap("footerMC._pageMC7");
    guide.settle();
    camera.shoot("select-ending-left");

    guide.clearThrough(30);
    guide.answerPrompts();
    guide.pro().setStageSelectNo(31);
    // Set together with stage 31 before the scene changes, so that the select screen arrives as it
    // does straight after the last stage.
    guide.pro().setLastEndFlg();
    app.main().sceneController->toScene(SceneId::SELECT);
    app.waitForScene(SceneId::SELECT);
    // The ending's page is shot two seconds after arrival, without waiting for idle, because a
    // notice follows by itself.
    app.step(2 * SECOND);
    camera.shoot("select-ending");
    if (!app.waitUntil([&] { return guide.has("StickerYuudouMI") && guide.part("StickerYuudouMI").isShown(); }))
        throw std::runtime_error("the notice of missing stickers never came");
    guide.settle();
    camera.shoot("goal-missing");
    guide.tap("StickerYuudouMI._dialogMC.stickerPop.OKbtn");
    guide.settle();
    camera.shoot("select-hidden");

    // The third state has nothing missing. The notice of completion is not marked as done, so it
    // opens here, and closing it leads to the goal.
    guide.collectEverything();
    app.restart();
    guide.arriveAt(SceneId::TITLE);
    app.main().sceneController->toScene(SceneId::SELECT);
    app.waitForScene(SceneId::SELECT);
    guide.settle(2 * SECOND);
    camera.shoot("complete-notice");
    // The notice may still be opening after two seconds, so the tap waits until the button can
    // take it.
    guide.tapWhenShown("CompletePop._dialogMC._closeBtn");
    guide.settle();
    camera.shoot("goal-reached");
}

// The album and sharing.

void album(harness::App& app, const Camera& camera) {
    Guide guide(app);
    // No stage is cleared, so the album is empty and a tap on a sticker brings its hint instead of
    // the sticker.
    guide.clearThrough(0);
    guide.goTo(SceneId::STICKER);
    camera.shoot("album-first");
    guide.tap("pages.page1._stickerMC16");
    camera.shoot("sticker-pop-hint");

    guide.collectEverything();
    guide.pro().finishCompletePop();
    app.restart();
    for (int page = 1; page <= 8; ++page) {
        // The album opens on the page kept here, so it is set before each entry and no page has to
        // be turned by hand.
        guide.pro().lastStickerPage = page;
        guide.goTo(SceneId::STICKER);
        camera.shoot(fmt::format("album-{}", page));
    }
    // The loop has left the album on page 8, but the sticker tapped next is on page 1.
    guide.pro().lastStickerPage = 1;
    guide.goTo(SceneId::STICKER);
    guide.tap("pages.page1._stickerMC6");
    camera.shoot("sticker-pop");
    guide.tap("_stickerPop._dialogMC._shareBtn");
    camera.shoot("share");
}

// The game screen.

void stageScreens(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.clearThrough(30);
    guide.answerPrompts();
    // Not a retry, so the cut-in plays and can be shot before untilPlaying waits for its end.
    guide.enterStage(3, false);
    app.step(12);
    camera.shoot("cut-in");
    guide.untilPlaying();
    camera.shoot("game");
    guide.tap("headerPop.header._menuBtn");
    camera.shoot("menu");
    guide.tap("MenuPop._dialogMC._hintBtn");
    camera.shoot("hint");
    guide.tap("HintPop._dialogMC._hint1Btn");
    camera.shoot("hint-unlock");
    // The pop-ups lie on one another and are closed from the top: the unlock question, then the
    // hints. The menu beneath is still open for its share button.
    guide.tap("HintPop.KaihoPop._dialogMC._closeBtn");
    guide.tap("HintPop._dialogMC._closeBtn");
    guide.tap("MenuPop._dialogMC._shareBtn");
    camera.shoot("stage-share");
    guide.tap("StageSharePop._dialogMC._stageShare._closeBtn");
    guide.tap("MenuPop._dialogMC._closeBtn");
    guide.tap("cameraBtn");
    camera.shoot("camera");
    guide.tap("CameraPop._dialogMC._closeBtn");

    // Plays the first steps of this stage for real. The taps build on one another, and the last
    // one brings the item, so their order must stay.
    guide.tap("STAGE_RAIN.hitArea_entrance");
    guide.tap("STAGE_RAIN.hitArea_locker");
    guide.tap("STAGE_RAIN.hitArea_kappa");
    if (!app.waitUntil([&] { return guide.has("ItemGetPop") && guide.part("ItemGetPop").isShown(); }))
        throw std::runtime_error("the locker gave nothing");
    guide.settle();
    camera.shoot("item-get");
    guide.tap("ItemGetPop._dialogMC._closeBtn");
    guide.settle();
    camera.shoot("game-item");

    for (const int stageNo : {5, 18, 27, 28, 29}) {
        guide.enterStage(stageNo);
        guide.untilPlaying();
        camera.shoot(fmt::format("game-{}", guide.tables().getStageTag(stageNo)));
    }
}

void results(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.clearThrough(30);
    guide.answerPrompts();
    for (const auto& [endTag, name] : {std::pair{"CLEAR1", "result-clear"}, {"BAD1", "result-bad"}}) {
        // Starts both rounds with no stickers from the round before, so the bad result does not
        // depend on the clear one.
        guide.pro().stickerArrReset();
        guide.enterStage(3);
        guide.untilPlaying();
        guide.endWith(endTag);
        guide.settle(2 * SECOND);
        camera.shoot(name);
    }
}

/// The result of every ending, each with its new sticker, in a blank scene.
void endings(harness::App& app, const Camera& camera) {
    Guide guide(app);
    app.useBlankScene(SceneId::TITLE);
    app.goTo(SceneId::TITLE);
    // This takes minutes, and no idle interstitial may cover it.
    app.main().adManager->setHouchiOn(false);
    engine::Library& art = app.runtime().library();
    const Tables& tables = guide.tables();
    // Tries every name a result picture could have: ClearMC or BadMC, the stage's tag, the
    // ending's number and, from variant 1 on, the variant. Number 2 with variant 3 gives
    // BadMC_TAG_2_3, and variant 0 has no suffix. Names that the art lacks are skipped, so gaps in
    // the numbers do no harm.
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        const std::string& tag = tables.getStageTag(stageNo);
        guide.pro().setStageSelectNo(stageNo);
        for (int number = 1; number <= tables.getStickerNum(stageNo); ++number) {
            for (const bool isClear : {true, false}) {
                for (int variant = 0; variant < 10; ++variant) {
                    const std::string picture = fmt::format("{}_{}_{}", isClear ? "ClearMC" : "BadMC", tag, number) +
                                                (variant > 0 ? fmt::format("_{}", variant) : "");
                    if (!art.contains(picture)) continue;
                    // Wipes what the previous ending left, so that this one's sticker counts as
                    // new again.
                    guide.pro().stickerArrReset();
                    guide.pro().resetNewflg();
                    const std::string endTag = fmt::format("{}{}", isClear ? "CLEAR" : "BAD", number);
                    // A clear ending passes the stage's last sticker number, whatever its own
                    // number is; a bad ending passes its own.
                    guide.pro().setStickerStatGameScene(isClear ? tables.getStickerNum(stageNo) : number);
                    auto pop = app.scene().emplaceChild<game::ResultPop>();
                    // The pop-up is made here and not by a game screen, so its loop is called from
                    // here on each frame. The handle is declared after the pop-up and is therefore
                    // destroyed before it.
                    const auto loop = app.runtime().onFrame([&] { pop->_loop(); });
                    pop->_set(endTag, variant);
                    pop->_open();
                    if (!app.waitUntil([&] { return retryButton(*pop).isShown(); }))
                        throw std::runtime_error(picture + " never showed its buttons");
                    guide.settle(SECOND);
                    const auto& result = dynamic_cast<game::StageResultBase&>(*pop->clip("_dialogMC").children().at(0));
                    // Must come before the removal, as the camera takes the draw list of the
                    // moment. The bounds cut the picture down to the card and what shares its
                    // parent.
                    camera.collect("endings", result.clip("_shMC").parent()->globalBounds(), picture);
                    pop->_remove();
                    pop->removeFromParent();
                }
            }
        }
    }
}

// What the app shows over everything.

void transfer(harness::App& app, const Camera& camera) {
    Guide guide(app);
    app.useBlankScene(SceneId::TITLE);
    app.useBlankScene(SceneId::SELECT);
    app.waitForScene(SceneId::TITLE);
    save::DataIkouPop::show();
    // The panel hangs on the app's main clip and not on the scene, so Guide::tap, which looks in
    // the scene, would not find it.
    const auto tapTransfer = [&](const std::string& path) {
        app.tap(app.main().clip("dataIkouPop." + path));
        guide.settle();
    };
    camera.shoot("transfer");
    tapTransfer("top_in.okuruBtn");
    camera.shoot("transfer-send");
    tapTransfer("sousin_in.sendBtn");
    // Sending ends in its own time, so the visit waits for the next panel and not for a number of
    // frames.
    if (!app.waitUntil([&] { return app.main().clip("dataIkouPop.sousin2_in").visible(); }))
        throw std::runtime_error("the save was never sent");
    camera.shoot("transfer-sent");
    tapTransfer("sousin2_in.canBtn");
    save::DataIkouPop::show();
    tapTransfer("top_in.torikomuBtn");
    tapTransfer("jusin_in.jusinBtn");
    camera.shoot("transfer-import");
}

void saveErrors(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.leaveTutorial();
    guide.arriveAt(SceneId::TITLE);
    save::ErrorScreen screen(app.main());
    const std::pair<std::string, std::string> errors[] = {
        {save::errorTexts::storageLow(12'345'678), ""},
        {save::errorTexts::saveUnreadable(11, platform::LocalTime{2024, 5, 6, 7, 8, 9}),
         save::errorTexts::RESTORE_BUTTON},
        {save::errorTexts::masterUnreadable(14), ""},
        {save::errorTexts::RESTORED, ""},
    };
    int number = 1;
    for (const auto& [message, button] : errors) {
        // The action does nothing, as no button is tapped here. One frame is stepped before the
        // picture, and each message replaces the one before on the same screen.
        screen.show(message, button, [] {});
        app.step();
        camera.shoot(fmt::format("save-error-{}", number++));
    }
}

void adViews(harness::App& app, const Camera& camera) {
    Guide guide(app);
    guide.clearThrough(5);
    guide.answerPrompts();
    guide.goTo(SceneId::SELECT);
    guide.settle(SECOND);
    camera.shoot("banner");
    // Leaving the app and coming back brings up the interstitial. It is closed with the back key,
    // since the stage that follows needs a clear screen.
    app.suspend();
    app.resume();
    guide.settle();
    camera.shoot("interstitial");
    app.pressBackKey();
    guide.enterStage(3);
    guide.untilPlaying();
    guide.tap("headerPop.header._menuBtn");
    guide.tap("MenuPop._dialogMC._hintBtn");
    guide.tap("HintPop._dialogMC._hint1Btn");
    guide.tap("HintPop.KaihoPop._dialogMC._adBtn");
    // Half a second, so that the video is caught while it still runs.
    guide.settle(SECOND / 2);
    camera.shoot("video");
}

}  // namespace

// The list is built on the first call and kept, so the reference stays valid for the whole run. A
// visit's name is what --only matches, and the order here is the order of the run.
const std::vector<Visit>& tour() {
    static const std::vector<Visit> visits{
        {"title", "the title's three looks, the friend link and the certificate", titles},
        {"curtain", "the curtain of a scene change", curtain},
        {"select", "the eight pages of the stage select", selectPages},
        {"notices", "the review prompt and the notice about ads", selectNotices},
        {"unlock", "a clear mark and an unlock on the stage select", selectUnlock},
        {"ending", "the ending's page, the goal notices and the hidden stage", selectEnding},
        {"album", "the album's pages, the sticker pop-up and sharing", album},
        {"game", "the game screen, its controls and its pop-ups", stageScreens},
        {"result", "a clear and a bad result", results},
        {"endings", "every ending's result picture with its sticker card, on contact sheets", endings},
        {"transfer", "the panels of the save transfer", transfer},
        {"save-error", "the save's error screens", saveErrors},
        {"ads", "the banner, the interstitial and the video where the desktop shows dummies", adViews},
    };
    return visits;
}

}  // namespace screens
