/*
 * Shows the unlocked hints as text and at most one locked hint, whose button asks for a video. The
 * confirming pop-up raises a flag, the loop here answers it with an ad, and the ad's result stores
 * the unlock and redraws the list. Sub-pop-ups are created on first use and driven from this loop.
 */
#include "game/pop/HintPop.h"

#include <utility>

#include <fmt/core.h>

#include "ads/AdManager.h"
#include "ads/NoAdPop.h"
#include "engine/display/TextField.h"
#include "game/pop/KaihoPop.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace game {
namespace {

using ads::VideoAdResult;

constexpr int HINTS = progress::Tables::HINT_LIMIT;
/// The code of a hint's button is the hint's number.
constexpr int CLOSE = HINTS + 1;

enum HintFrame { LOCKED = 1, UNLOCKED };

}  // namespace

HintPop::HintPop() : GamePop("HintPop") {
    addCloseButton(CLOSE);
}

void HintPop::_open() {
    openCommon();
    const progress::Tables& tables = *main->tables;
    const int stage = main->pro->getStageSelectNo();
    stageNo = tables.getStageTag(stage);
    hintNum = tables.getHintNum(stageNo);
    saveKanriNo = tables.getSaveNo(stage);
    refreshList();
}

bool HintPop::_loop() {
    if (stat == 0) return false;
    if (isPlaying()) return true;

    if (kaihoPop) {
        kaihoPop->_loop();
        if (std::exchange(kaihoPop->adFlg, 0) > 0) requestVideo();
    }
    if (noAdPop) noAdPop->_loop();

    const int pressed = std::exchange(btnFlg, 0);
    if (pressed == CLOSE) {
        closeCommon();
    } else if (pressed > 0) {
        askToUnlock(pressed);
    }
    return true;
}

ads::VideoAdCallback HintPop::adCallBack() {
    // The numbers are copied and the pop-up is held weakly, so the unlock is stored even when
    // nothing is left to redraw. `pro` is held by reference and has to outlive the callback.
    return [pop = engine::Weak(*this), &pro = *main->pro, saveNo = saveKanriNo, hintNo = selectHintNo](auto result) {
        if (result == VideoAdResult::FINISHED) pro.setHintKaihoFlg(saveNo, hintNo);
        if (pop && pop->kaihoPop) pop->showVideoResult(result);
    };
}

void HintPop::_remove() {
    // The pointer is emptied first, so a video result that comes later finds no sub-pop-up to
    // update.
    if (kaihoPop) std::exchange(kaihoPop, nullptr)->_remove();
    if (noAdPop) std::exchange(noAdPop, nullptr)->_remove();
    GamePop::_remove();
}

engine::Clip& HintPop::hintButton(int hintNo) const {
    return clip(fmt::format("_dialogMC._hint{}Btn", hintNo));
}

void HintPop::refreshList() {
    for (int hintNo = 1; hintNo <= HINTS; ++hintNo) {
        // Without this, a button whose hint has been unlocked since the last call would still
        // answer presses.
        main->buttonManager->removeEventListenerAll(hintButton(hintNo));
        hintButton(hintNo).hide();
    }
    for (int hintNo = 1; hintNo <= HINTS; ++hintNo) {
        if (main->pro->getHintKaihoFlg(saveKanriNo, hintNo) > 0) {
            showHint(hintNo, true);
        } else if (hintNo <= hintNum) {
            // The list ends at the first locked hint. With three hints and the first unlocked, 1
            // is readable, 2 can be pressed and 3 stays hidden.
            showHint(hintNo, false);
            addButton(hintButton(hintNo), hintNo);
            return;
        }
    }
}

void HintPop::showHint(int hintNo, bool isUnlocked) {
    engine::Clip& button = hintButton(hintNo);
    button.show();
    button.gotoAndStop(isUnlocked ? UNLOCKED : LOCKED);

    engine::TextField& label = button.textField("_noTxt");
    engine::TextField& text = button.textField("_hintTxt");
    label.setVisible(isUnlocked);
    text.setVisible(isUnlocked);
    if (!isUnlocked) return;
    label.setText(fmt::format("ヒント{}", hintNo));
    text.setText(main->tables->getHintContent(stageNo, hintNo));
}

void HintPop::askToUnlock(int hintNo) {
    if (!kaihoPop) kaihoPop = emplaceChild<KaihoPop>();
    kaihoPop->_open();
    // `adCallBack` copies this number when it is made, so it must be set before the video is
    // requested.
    selectHintNo = hintNo;
}

void HintPop::requestVideo() {
    if (main->pro->NOAD_MODE > 0) {
        // No video is played in this mode; the same callback runs at once, so the unlock is stored
        // and shown in the usual way.
        adCallBack()(VideoAdResult::FINISHED);
        return;
    }
    kaihoPop->changeAdBtnEnabled(false);
    main->adManager->playRewardedAd("StageHint", adCallBack());
}

void HintPop::showVideoResult(VideoAdResult result) {
    // A failed or cancelled video gives the buttons back. After a finished one they stay off until
    // the next `_open`.
    kaihoPop->changeAdBtnEnabled(result != VideoAdResult::FINISHED);
    switch (result) {
        case VideoAdResult::FINISHED:
            // Relies on `adCallBack` having stored the unlock before it called this method.
            refreshList();
            selectHintNo = 0;
            kaihoPop->dogaCloseCommon();
            break;
        case VideoAdResult::CANCELED: break;
        case VideoAdResult::FAILED:
        case VideoAdResult::TIMEOUT:
            kaihoPop->closeCommon();
            if (!noAdPop) noAdPop = emplaceChild<ads::NoAdPop>();
            noAdPop->_open();
            break;
    }
}

}  // namespace game
