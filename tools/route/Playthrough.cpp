/*
 * Plays the loaded routes back to back in one session and finds the way between them through the
 * app's own screens. Each route gets its own `Player`, which is handed `enter` as its way into a
 * stage; `enter` passes through `goToSelect` and `settle` before it picks a page and a tile. Moves
 * are made in polling loops that tap until the app's state shows the effect. On the way `settle`
 * notes whether the certificate popped up, which `playToTheCertificate` asks about at the end.
 */
#include "Playthrough.h"

#include <algorithm>

#include "Failure.h"
#include "Instances.h"
#include "Player.h"
#include "ads/AdManager.h"
#include "game/GameScene.h"
#include "menu/select/Pages.h"
#include "menu/select/SelectScene.h"
#include "progress/Pro.h"

namespace route {

namespace {

using shell::SceneId;

constexpr int STAGES_BETWEEN_RESTARTS = 7;
constexpr int FRAMES_ON_A_PAGE = 48;
constexpr int ALBUM_PAGES = 8;
constexpr int STAGE_FOR_A_HINT = 3;

// The cast throws `std::bad_cast` if another scene has started, so call this only once the select
// screen is known to run.
menu::SelectScene& selectOf(const Session& session) {
    return dynamic_cast<menu::SelectScene&>(*session.main().sceneController->startedScene());
}

}  // namespace

Playthrough::Playthrough(Session& session, const std::vector<std::filesystem::path>& files)
    : session_(session), driver_(session, 0) {
    for (const auto& file : files)
        std::ranges::move(readRoutes(file), std::back_inserter(routes_));
    // Being stable, the sort keeps routes of the same stage in the order of the files and of their
    // lines.
    std::ranges::stable_sort(routes_, {}, [this](const Route& route) { return stageNoOf(route); });
}

int Playthrough::stageNoOf(const Route& route) const {
    // `readRoutes` lets no route through without a command, so `front` is valid here. An opening
    // without a blank is looked up whole, because `npos + 1` wraps to 0.
    const std::string& opening = route.commands.front().text;
    return opening == "tutorial" ? 0 : session_.stageNoOf(opening.substr(opening.find(' ') + 1));
}

void Playthrough::playRoutes() {
    const Options options;
    int lastStageNo = 0;
    for (const Route& route : routes_) {
        const int stageNo = stageNoOf(route);
        // The exchange stands first so that the last number is updated for each route, restart or
        // not. Stages 6, 7, 7, 8 give one restart, before the first 7; the tutorial's 0 equals the
        // starting value and gives none.
        if (std::exchange(lastStageNo, stageNo) != stageNo && stageNo % STAGES_BETWEEN_RESTARTS == 0)
            session_.restart();
        if (const auto failure = Player(route, options, session_, [this](int number) { enter(number); }).play())
            throw Failure("{}", *failure);
    }
    goToSelect();
}

void Playthrough::browseAlbum() {
    goToSelect();
    tapWhenItListens("stickerBtn", [this] { return !session_.scene(); });
    driver_.waitForScene(SceneId::STICKER);
    // Each tap is preceded by 48 frames on the page before it, and counts once `lastStickerPage`
    // has followed.
    for (int page = 2; page <= ALBUM_PAGES; ++page) {
        for (int frame = 0; frame < FRAMES_ON_A_PAGE; ++frame)
            driver_.waitFrame();
        tapWhenItListens(fmt::format("_pageMC{}", page), [&] { return session_.main().pro->lastStickerPage == page; });
    }
    tapWhenItListens("_backBtn", [this] { return !session_.scene(); });
    goToSelect();
}

void Playthrough::unlockHint(int stageNo) {
    enter(stageNo);
    driver_.waitUntilReady();
    // A path that leads nowhere, a clip of another type and a hidden popup all count as not open.
    const auto isOpen = [this](const char* path) {
        const auto* pop = dynamic_cast<shell::BasePop*>(findPath(driver_.game(), path));
        return pop && pop->visible();
    };
    tapWhenItListens("header._menuBtn", [&] { return isOpen("MenuPop"); });
    tapWhenItListens("MenuPop._hintBtn", [&] { return isOpen("HintPop"); });
    tapWhenItListens("HintPop._hint1Btn", [&] { return isOpen("KaihoPop"); });
    const int saveNo = session_.main().tables->getSaveNo(stageNo);
    // The flag is kept under the save number, not the stage number. The video is closed by
    // `Session::frame`, which needs `dismissesAds` left on.
    tapWhenItListens("KaihoPop._adBtn", [&] { return session_.main().pro->getHintKaihoFlg(saveNo, 1) > 0; });
    session_.pressBackKey();
    driver_.waitForScene(SceneId::SELECT);
}

void Playthrough::playToTheCertificate() {
    playRoutes();
    unlockHint(STAGE_FOR_A_HINT);
    browseAlbum();
    // The checks wait for `browseAlbum`, whose last step settles the select screen once more and
    // so can still meet the certificate.
    const progress::Pro& pro = *session_.main().pro;
    if (!pro.checkStickerComp()) throw Failure("expected a complete game, saw {} stickers", pro.getStickerGetMAX());
    if (session_.main().adManager->getInterstitialViewsCount() == 0) throw Failure("expected interstitials, saw none");
    if (!sawCertificate_) throw Failure("expected the certificate, saw none");
}

void Playthrough::tapWhenItListens(const std::string& path, const std::function<bool()>& hasActed) {
    driver_.waitUntil(path + " to act", [&] {
        // The instance is looked up only while the tap has not acted, since a successful tap may
        // have taken its screen away.
        const auto point = hasActed() ? std::nullopt : session_.tapPointOf(driver_.instance(path));
        // With a frame between press and release, which the select screen's pages need.
        if (point) session_.drag(*point, [&] { return *point; });
        return hasActed();
    });
}

void Playthrough::goToSelect() {
    // Between two screens there is no scene, and neither test below could tell where the app is.
    driver_.waitUntil("a screen", [this] { return session_.scene().has_value(); });
    if (session_.scene() == SceneId::TITLE) tapWhenItListens("startBtn", [this] { return !session_.scene(); });
    if (session_.game()) driver_.leaveStage();
    driver_.waitForScene(SceneId::SELECT);
    settle();
}

void Playthrough::settle() {
    driver_.waitUntil("the select screen to take input", [this] {
        const menu::SelectScene& select = selectOf(session_);
        const auto* pop =
            findClip(select, [](engine::Clip& clip) { return clip.visible() && dynamic_cast<shell::BasePop*>(&clip); });
        // An answered popup still ends the round with false, so a chain of popups is worked off
        // one by one until none is visible and the screen is idle.
        if (!pop) return select.isIdle();
        sawCertificate_ |= pop->symbolName() == "CompletePop";
        const auto isAnswer = [&](engine::Clip& button) {
            const std::string& name = button.name();
            return (name == "OKbtn" || name == "_madaBtn" || name == "_closeBtn") && session_.tapPointOf(button);
        };
        // A button out of reach does not match, so a popup that cannot be answered yet is left to
        // a later round.
        if (const auto* answer = findClip(*pop, isAnswer)) session_.tap(*session_.tapPointOf(*answer));
        return false;
    });
}

void Playthrough::enter(int stageNo) {
    goToSelect();
    // The last two stages have a page each, with the tile in slot 1; the others fill pages in
    // order. If a page held 9, stage 10 would be on page 9 / 9 + 1 = 2 in slot 9 % 9 + 1 = 1.
    const int fromEnd = session_.main().pro->STAGE_MAX - stageNo;
    const int page =
        fromEnd <= 1 ? menu::SelectScene::PAGE_MAX - fromEnd : (stageNo - 1) / menu::PageMC::ONE_PAGE_MAX + 1;
    const int slot = fromEnd <= 1 ? 1 : (stageNo - 1) % menu::PageMC::ONE_PAGE_MAX + 1;
    tapWhenItListens(fmt::format("_pageMC{}", page), [&] { return selectOf(session_).pageNo() == page; });
    settle();

    // Read after `settle`, when the page is at rest, and kept by value because the select screen
    // goes away once the tile acts.
    const engine::Point tile = selectOf(session_).page(page).clip(fmt::format("wakuAtari{}", slot)).position();
    driver_.waitUntil(fmt::format("stage {} to be open", stageNo), [&] {
        session_.drag(tile, [&] { return tile; });
        return !session_.scene();
    });
    driver_.waitForScene(SceneId::GAME);
}

}  // namespace route
