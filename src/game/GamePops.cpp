/*
 * Opens the pop-ups over a stage and shares out each frame among them. The menu, the camera and
 * the item-get pop-up pause the stage when they open, and their closing callbacks resume it. The
 * menu and the result don't open further pop-ups themselves: they leave a request code, which is
 * picked up right after their own step.
 */
#include "game/GamePops.h"

#include <utility>

#include "engine/display/BitmapData.h"
#include "game/pop/HintPop.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/ResultPop.h"
#include "menu/album/StickerPop.h"
#include "menu/share/CameraPop.h"
#include "menu/share/SharePop.h"
#include "menu/share/StageSharePop.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "stage/STAGE_BASE.h"

namespace game {

// The list of made pop-ups gets an entry just at the first use, so that _remove takes each down
// once, while the pop-up is added to the screen at every opening.
template <class Pop>
Pop& GamePops::bringUp(std::shared_ptr<Pop>& pop) {
    if (!pop) made_.push_back(pop = std::make_shared<Pop>());
    screen_.addChild(pop);
    return *pop;
}

// The flag is cleared in the closing callbacks alone, so a pop-up that holds the stage must have
// its callback set.
void GamePops::holdStage() {
    stage_.mcAllStop();
    holdsStage_ = true;
}

void GamePops::resumeOnClose(shell::BasePop& pop) {
    pop.setCallBackFunction([this] {
        stage_.callBackClosePop();
        holdsStage_ = false;
    });
}

// At every opening, since the pop-up may first have been opened from the menu, where it has no callback.
void GamePops::restoreAdOnClose(shell::BasePop& pop) {
    if (result_) pop.setCallBackFunction([this] { result_->closeCallBack(); });
}

void GamePops::openItemGet(int itemNo) {
    bringUp(itemGet_).setCallBackFunction([this](int shownItemNo) {
        stage_.callBackItemGet(shownItemNo);
        holdsStage_ = false;
    });
    holdStage();
    itemGet_->_open(info_.tag, itemNo);
}

bool GamePops::takeItemGetClosing() {
    // Reading the flag also clears it, so one press is reported once.
    return itemGet_ && std::exchange(itemGet_->closeFlg, 0) > 0;
}

void GamePops::openMenu() {
    if (result_) return;
    resumeOnClose(bringUp(menu_));
    holdStage();
    main_.soundMaster->playSE("SE_BUTTON");
    menu_->_open();
}

void GamePops::openCamera() {
    if (result_ && result_->resultStartFlg > 0) return;
    auto photo = std::make_shared<engine::BitmapData>(shell::Main::stageWidth, shell::Main::stageHeight);
    // Draws the stage and not the whole screen, with the stage's own matrix so that its offset
    // shows in the photo too.
    photo->draw(stage_, stage_.matrix());
    resumeOnClose(bringUp(camera_));
    holdStage();
    main_.soundMaster->playSE("SE_CAMERA");
    camera_->_open(std::move(photo));
}

void GamePops::openResult() {
    bringUp(result_)._set(stage_.endTag, stage_.resultAnimPatern);
    result_->_open();
}

void GamePops::openHint() {
    restoreAdOnClose(bringUp(hint_));
    hint_->_open();
}

void GamePops::openMissingStickers() {
    if (bringUp(sticker_).setHintStickerArr(info_.number))
        sticker_->_open(main_.pro->getStageSticker(info_.number).at(1));
}

void GamePops::openStageShare() {
    restoreAdOnClose(bringUp(stageShare_));
    stageShare_->_open(info_.number);
    main_.soundMaster->playSE("SE_BUTTON");
}

void GamePops::openStickerShare(int stickerNo) {
    bringUp(share_)._open();
    share_->setSticker(stickerNo);
}

// A pop-up that answers true ends the frame for those after it. The sticker and share pop-ups are
// stepped without their answers being used, so what lies beneath still gets its step. Once the
// result exists it takes each frame that reaches it, and the menu is no longer stepped.
bool GamePops::step() {
    if (itemGet_ && itemGet_->_loop()) return true;
    if (camera_ && camera_->_loop()) return true;
    if (hint_ && hint_->_loop()) return true;
    if (sticker_) sticker_->_loop();
    if (stageShare_ && stageShare_->_loop()) return true;
    if (share_) share_->_loop();
    if (result_) {
        stepResult();
        return true;
    }
    return menu_ && stepMenu();
}

void GamePops::stepResult() {
    result_->_loop();
    const int request = std::exchange(result_->openFlg, 0);
    if (request == ResultPop::OPEN_HINT) openHint();
    if (request == ResultPop::OPEN_STAGE_SHARE) openStageShare();
    // Codes above OPEN_STICKER_SHARE carry the sticker's number: OPEN_STICKER_SHARE + 7 opens the
    // sharing of sticker 7.
    if (request > ResultPop::OPEN_STICKER_SHARE) openStickerShare(request - ResultPop::OPEN_STICKER_SHARE);
}

bool GamePops::stepMenu() {
    // The answer is kept before the request is handled, so a request left in the frame that closes
    // the menu is still carried out.
    const bool isOpen = menu_->_loop();
    const int request = std::exchange(menu_->openFlg, 0);
    if (request == MenuPop::OPEN_HINT) openHint();
    if (request == MenuPop::OPEN_STAGE_SHARE) openStageShare();
    if (request == MenuPop::OPEN_MISSING_STICKERS) openMissingStickers();
    return isOpen;
}

void GamePops::_remove() {
    for (const auto& pop : made_) {
        pop->_remove();
        pop->removeFromParent();
    }
}

}  // namespace game
