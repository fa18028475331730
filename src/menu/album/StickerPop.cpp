/*
 * Shows one sticker out of a list and lets the player browse through its neighbours. Input is left
 * as a code in btnFlg and handled in _loop, which also advances the slide between two cards. A
 * slide draws the coming sticker on dialogNext, moves both cards, and ends by drawing that sticker
 * in the centre. One of the setters has to supply the list before _open looks up its sticker
 * there.
 */
#include "menu/album/StickerPop.h"

#include <algorithm>
#include <numeric>

#include "engine/art/Binding.h"
#include "menu/album/StickerPopWakuMC.h"
#include "menu/album/WakuCenterHintMC.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "shell/Tutility.h"
#include "sound/SoundMaster.h"

namespace menu {

namespace {

using progress::Tables;

enum Request { CLOSE = 1, LEFT, RIGHT, SHARE, GO_TO_STAGE };
enum GoButtonFrame { STAGE_OPEN = 1, STAGE_LOCKED };

constexpr double SLIDE_DISTANCE = 690;
constexpr double SLIDE_SECONDS = 0.3;

const engine::Binding<StickerPop> binding{"StickerPop"};

}  // namespace

StickerPop::StickerPop() : BasePop("StickerPop") {
    addButton(clip("_dialogMC._leftBtn"), LEFT);
    addButton(clip("_dialogMC._rightBtn"), RIGHT);
    addButton(clip("_dialogMC._shareBtn"), SHARE);
    addButton(clip("_dialogMC._gotoStickerBtn"), GO_TO_STAGE);
    main->myClickManager->addEventListener(clip("_dialogMC._closeHitAreaMC"), [this] { btnFlg = CLOSE; });
}

void StickerPop::setStickerArr() {
    std::vector<int> all(main->tables->getStickerMax());
    // Sticker numbers start at 1, so the full list runs from 1 to the maximum.
    std::iota(all.begin(), all.end(), 1);
    setStickerArr(std::move(all), {});
}

void StickerPop::setStickerArr(std::vector<int> stickers, std::vector<int> newStickers) {
    STICKER_NO_ARR = std::move(stickers);
    newMackList = std::move(newStickers);
}

bool StickerPop::setHintStickerArr(int stageNo) {
    STICKER_NO_ARR = main->pro->getStageSticker(stageNo);
    // Zeros stand for no sticker and are dropped. If nothing is left the result is false, and
    // hintFlg, which keeps the button to the stage hidden, is false as well.
    std::erase(STICKER_NO_ARR, 0);
    return hintFlg = !STICKER_NO_ARR.empty();
}

void StickerPop::_open(int stickerNo) {
    openCommon();
    main->soundMaster->playSE("SE_BUTTON");
    stickerNo_ = stickerNo;
    // Browsing and the arrows go by this position, so stickerNo has to be in the list.
    stickerIndex = std::ranges::find(STICKER_NO_ARR, stickerNo) - STICKER_NO_ARR.begin();
    showInCentre();
    showButtons();
}

void StickerPop::_loop() {
    // Taken and cleared before the early returns, so a press made during an animation or a slide
    // is dropped, not carried out afterwards.
    const int request = std::exchange(btnFlg, 0);
    if (stat == 0 || isPlaying()) return;
    if (moveCnt > 0) return slide();
    switch (request) {
        case CLOSE: closeCommon(); break;
        case LEFT: browse(-1); break;
        case RIGHT: browse(1); break;
        case SHARE: openShareFlg = stickerNo_; break;
        case GO_TO_STAGE: goToStage(); break;
    }
}

bool StickerPop::isOwned() const {
    return main->pro->getStickerStat(stickerNo_) == Tables::STICKER_STEP_KAIHO;
}

void StickerPop::showInCentre() {
    // The new mark is decided here only; the card that slides in is drawn without it.
    showCard("dialogCenter._wakuCenterMC", "dialogCenter._wakuCenterHintMC",
             std::ranges::count(newMackList, stickerNo_) > 0);
    dialogCenter.setX(0);
    shell::Tutility::park(dialogNext);
}

void StickerPop::showCard(const std::string& stickerCard, const std::string& hintCard, bool newflg) {
    auto& sticker = child<StickerPopWakuMC>("_dialogMC." + stickerCard);
    auto& hint = child<WakuCenterHintMC>("_dialogMC." + hintCard);
    // The two cards share one place, so the one that does not apply is hidden.
    if (isOwned()) {
        hint.hide();
        sticker.setSticker(stickerNo_, newflg);
    } else {
        sticker.hide();
        hint.setSticker(stickerNo_);
    }
}

void StickerPop::showButtons() {
    clip("_dialogMC._leftBtn").setVisible(stickerIndex > 0);
    clip("_dialogMC._rightBtn").setVisible(stickerIndex + 1 < std::ssize(STICKER_NO_ARR));
    clip("_dialogMC._shareBtn").setVisible(isOwned());

    Clip& go = clip("_dialogMC._gotoStickerBtn");
    const bool locked = main->pro->checkStageStat(main->tables->getStickerStageNo(stickerNo_)) == Tables::STEP_MIKAIHO;
    // Offered only for a sticker still to be earned, and not in hint mode. If its stage is locked,
    // the button stays in view on its locked frame.
    go.setVisible(!isOwned() && !hintFlg);
    go.gotoAndStop(locked ? STAGE_LOCKED : STAGE_OPEN);
    shell::Tutility::toEnabled(go, !locked);
}

void StickerPop::browse(int step) {
    // A step past either end is ignored, so the index stays within the list.
    if (stickerIndex + step < 0 || stickerIndex + step >= std::ssize(STICKER_NO_ARR)) return;
    stickerIndex += step;
    moveNo = stickerNo_ = STICKER_NO_ARR[stickerIndex];
    showCard("dialogNext._wakuNextMC", "dialogNext._wakuNextHintMC", false);
    showButtons();
    dialogNext.setX(step * SLIDE_DISTANCE);
    dialogNext.show();
    // At 30 frames a second this gives 9 steps. Going right, the next card starts at 690 and both
    // move by about -76.7 a step, which brings it to 0 and the old one to -690.
    moveCnt = static_cast<int>(main->fps * SLIDE_SECONDS);
    moveSpeedX = -dialogNext.x() / moveCnt;
}

void StickerPop::slide() {
    for (Clip* slot : {&dialogCenter, &dialogNext})
        slot->setX(slot->x() + moveSpeedX);
    // The last step swaps the cards' roles back: the centre card returns to 0 with the new
    // sticker, and dialogNext is free for the next slide.
    if (--moveCnt == 0) showInCentre();
}

void StickerPop::goToStage() {
    main->pro->setStageSelectNo(main->tables->getStickerStageNo(stickerNo_));
    main->sceneController->toScene(shell::SceneId::GAME);
}

}  // namespace menu
