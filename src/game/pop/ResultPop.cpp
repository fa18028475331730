/*
 * Leads the player from a stage's ending to the next choice in steps: opening animation, title
 * logo, wait, buttons. `_set` builds the panel for a clear or a bad ending and has to come before
 * `_open`, which starts the animation; `_loop` then advances the steps. Presses are read in every
 * step but obeyed only in the last, so an early one is lost. A choice changes the scene, opens a
 * sub-pop-up or leaves a request in `openFlg`.
 */
#include "game/pop/ResultPop.h"

#include <utility>

#include <fmt/core.h>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "game/BitmapDataMaster.h"
#include "game/pop/StageBad.h"
#include "game/pop/StageClear.h"
#include "game/pop/StickerBox.h"
#include "menu/album/StickerPop.h"
#include "menu/select/LineAtPop.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace game {
namespace {

enum Button { RETRY = 1, STAGE_SELECT, FRIEND = 10, SHARE, HINT, EARNED_STICKERS, MISSING_STICKERS };

// How long the buttons wait after the logo.
constexpr int CLEAR_DELAY_FRAMES = 72;
// Given in seconds, unlike its neighbours: at 24 frames a second it makes 36 frames, half the wait
// without stickers.
constexpr double CLEAR_WITH_STICKER_DELAY_SECONDS = 1.5;
constexpr int BAD_DELAY_FRAMES = 24;

}  // namespace

ResultPop::ResultPop()
    : GamePop("ResultPop", std::nullopt),
      _stickerPop(child<menu::StickerPop>("_stickerPop")),
      _stickerPopHint(child<menu::StickerPop>("_stickerPopHint")) {}

void ResultPop::_set(const std::string& endTag, int variant) {
    stat = 1;
    hide();
    gotoAndStop("ANIM_START");
    // Has to be known before the panel is built, since it picks the panel's class, the picture and
    // later the delay.
    isClear = endTag.starts_with("CLEAR");
    buildPanel();
    showEnding(progress::Tables::numberExp(endTag), variant);
    showStickers();
}

void ResultPop::_open() {
    resultStartFlg = 1;
    show();
    gotoAndPlay("ANIM_START");
    main->adManager->closeFooter();
}

void ResultPop::_loop() {
    if (stat == 0) return;
    const int pressed = std::exchange(btnFlg, 0);
    runOwnPops();
    stickerFrame_->play_loop();

    switch (animStat) {
        case Step::OPENING:
            // The last frame counts as well, so the result moves on even if the label is not seen.
            if (currentLabel() == "ANIM_END" || isOnLastFrame()) startTitleLogo();
            break;
        case Step::TITLE_LOGO:
            if (panel_->isTitleLogoOver()) startButtonDelay();
            break;
        case Step::BUTTON_DELAY:
            // A delay of 24 shows the buttons on the 24th call in this step.
            if (--delayCnt > 0) break;
            animStat = Step::BUTTONS;
            panel_->btnVisible();
            break;
        case Step::BUTTONS: act(pressed); break;
    }
}

void ResultPop::closeCallBack() {
    main->adManager->showRectan(&clip("_adDummy"));
}

void ResultPop::_remove() {
    stat = 0;
    main->buttonManager->removeEventListenerAll(clip("_dialogMC"));
    // The sticker frame was built on a clip of the panel, so it goes first. `panel_` is null if
    // `_set` never ran.
    stickerFrame_.reset();
    if (panel_) panel_->_remove();
    _stickerPop._remove();
    _stickerPopHint._remove();
    if (lineAtPop) lineAtPop->_remove();
    GamePop::_remove();
}

void ResultPop::buildPanel() {
    engine::Clip& dialog = clip("_dialogMC");
    if (isClear) {
        const auto panel = dialog.emplaceChild<StageClear>();
        addHiddenButton(panel->_lineAtBtn, FRIEND);
        addHiddenButton(panel->_shareBtn, SHARE, SILENT);
        panel_ = panel;
    } else {
        const auto panel = dialog.emplaceChild<StageBad>();
        addHiddenButton(panel->_hintBtn, HINT);
        panel_ = panel;
    }
    addHiddenButton(panel_->_retryBtn, RETRY, SILENT);
    addHiddenButton(panel_->_stageBtn, STAGE_SELECT, SILENT);
}

void ResultPop::showEnding(int tagNo, int variant) {
    const std::string& stageTag = main->tables->getStageTag(main->pro->getStageSelectNo());
    const std::string name = BitmapDataMaster::resultName(
        stageTag, isClear ? BitmapDataMaster::Ending::CLEAR : BitmapDataMaster::Ending::BAD, tagNo, variant);

    // Without its picture the result still has to lead the player on.
    engine::Library& library = main->runtime.library();
    if (library.contains(name)) {
        panel_->showEnding(library.create(name));
    } else {
        main->runtime.reportError(fmt::format("The art has no result picture {}", name));
    }
}

void ResultPop::showStickers() {
    const StickerFrame& frame = stickerFrame_.emplace(panel_->clip("_stickerWakuMC"));
    // The button is registered only when there is a sticker, which `act` relies on when it takes
    // `front()`.
    if (!frame.stickers().empty()) {
        _stickerPop.setStickerArr(frame.stickers(), frame.newStickers());
        addButton(frame.button(), EARNED_STICKERS, SILENT);
    }
    _stickerPopHint.setHintStickerArr(main->pro->getLastStageNo());

    StickerBox box(panel_->clip("stickerBox"));
    addButton(box.missingButton(), MISSING_STICKERS, SILENT);
    box.showMissing(box.showMarks(frame.newStickers()));
}

void ResultPop::addHiddenButton(engine::Clip& button, int code, const char* sound) {
    button.hide();
    addButton(button, code, sound);
}

void ResultPop::runOwnPops() {
    _stickerPop._loop();
    _stickerPopHint._loop();
    // The sticker travels inside the request: number 7 leaves `OPEN_STICKER_SHARE + 7`.
    if (const int stickerNo = std::exchange(_stickerPop.openShareFlg, 0)) openFlg = OPEN_STICKER_SHARE + stickerNo;
    if (lineAtPop) lineAtPop->_loop();
}

void ResultPop::startTitleLogo() {
    panel_->startTitleLogoAnim();
    panel_->startShAnim();
    if (isClear) main->soundMaster->playSE("SE_RESULT_CLEAR");
    animStat = Step::TITLE_LOGO;
    main->adManager->showRectan(&clip("_adDummy"));
}

void ResultPop::startButtonDelay() {
    animStat = Step::BUTTON_DELAY;
    delayCnt = isClear ? CLEAR_DELAY_FRAMES : BAD_DELAY_FRAMES;
    if (stickerFrame_->stickers().empty()) return;
    stickerFrame_->slideIn();
    // Only a clear changes its wait for stickers; a bad ending keeps its 24 frames while they
    // slide in.
    if (isClear) delayCnt = static_cast<int>(CLEAR_WITH_STICKER_DELAY_SECONDS * main->fps);
}

void ResultPop::act(int pressed) {
    switch (pressed) {
        case RETRY:
        case STAGE_SELECT:
            // Stops `_loop` from its next call on, so no further press can start a second scene
            // change.
            stat = 0;
            leaveStage(pressed == RETRY ? Exit::RETRY : Exit::STAGE_SELECT, "result");
            break;
        case FRIEND: openFriendPop(); break;
        case SHARE: request(OPEN_STAGE_SHARE); break;
        case HINT: request(OPEN_HINT); break;
        case EARNED_STICKERS:
            _stickerPop._open(stickerFrame_->stickers().front());
            makeWayFor(_stickerPop);
            break;
        case MISSING_STICKERS:
            // Opens at the second entry of the stage's sticker list; `at` throws if the list is
            // shorter.
            _stickerPopHint._open(main->pro->getStageSticker(main->pro->getLastStageNo()).at(1));
            makeWayFor(_stickerPopHint);
            break;
        default: break;
    }
}

void ResultPop::openFriendPop() {
    if (!lineAtPop) lineAtPop = emplaceChild<menu::LineAtPop>();
    lineAtPop->_open();
    makeWayFor(*lineAtPop);
}

void ResultPop::makeWayFor(shell::BasePop& pop) {
    main->adManager->closeRectan();
    // Brings the ad back when the pop-up reports its closing. The lambda holds a plain `this`, so
    // it must not be called once this object is gone.
    pop.setCallBackFunction([this] { closeCallBack(); });
}

void ResultPop::request(Request what) {
    // Unlike `makeWayFor`, this sets no callback to bring the ad back.
    main->adManager->closeRectan();
    openFlg = what;
}

}  // namespace game
