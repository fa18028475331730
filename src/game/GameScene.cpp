/*
 * Builds the selected stage with its controls, card and pop-ups, then runs them all from one frame
 * loop. Listeners store the last button, pointer event and finger position, and the loop takes the
 * codes out and acts on them in a fixed order. An interstitial stops the whole loop, and a running
 * card stops all but the scroller and the progress step. When the stage sets its end tag, the loop
 * records it and, some frames later, opens the result.
 */
#include "game/GameScene.h"

#include <utility>

#include "ads/AdManager.h"
#include "game/DeveloperButtons.h"
#include "game/StageMusic.h"
#include "progress/Pro.h"
#include "server/SysUtil.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneClass.h"
#include "shell/SceneController.h"
#include "shell/Tutility.h"
#include "sound/SoundMaster.h"
#include "stage/Registration.h"
#include "stage/STAGE_BASE.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

const shell::SceneClass<GameScene> sceneClass{shell::SceneId::GAME};

constexpr int FRAMES_TO_RESULT = 24;

}  // namespace

GameScene::GameScene() : Scene("GameScene") {}

// The order matters: the progress fills in the stage info whose tag builds the stage, and the
// controls take references to a stage that must exist by then. If no stage is made, the method
// returns with the controls, card and pop-ups still empty.
void GameScene::_start() {
    prepareProgress();
    stage_ = stage::Registration::create(info_.tag);
    if (!stage_) return main.sceneController->toScene(shell::SceneId::TITLE);

    insertStage();
    stage_->_start();
    setUpControls();
    listenToPointer();
    startCutInAndMusic();
    if (!info_.isTutorial) main.adManager->showFooter();
    server::SysUtil::sendStageStartEvent(info_.number, main.pro->isStageCleared(info_.number));
    startLoop();
}

void GameScene::prepareProgress() {
    progress::Pro& pro = *main.pro;
    const int stageNo = pro.getStageSelectNo();
    info_ = {stageNo, main.tables->getStageTag(stageNo), pro.getRetryFlg() == 1, pro.getTutorialFlg()};
    pro.stickerArrReset();
    pro.resetNewflg();
    pro.cameraVisible = !info_.isTutorial;
    if (info_.isTutorial) main.soundMaster->stopBGM();
}

void GameScene::insertStage() {
    tarnkit::McUtil::disableTap(clip("tapArea"));
    engine::Clip& placeholder = clip("stageAreaDummy");
    placeholder.hide();
    tarnkit::McUtil::disableTap(placeholder);
    // The stage takes the placeholder's index, so it keeps that depth among the screen's other
    // children.
    addChildAt(stage_, childIndex(placeholder));
}

void GameScene::setUpControls() {
    const ButtonRegistrar addButton = [this](engine::Clip& button, ButtonCode code, const std::string& sound) {
        main.buttonManager->addEventListenerDownUp(
            button, [this, code] { button_ = code; }, shell::ButtonManager::PRESS_SCALE);
        main.buttonManager->changeSoundEfect(button, sound);
    };
    header_.emplace(main, clip("headerPop"), info_, addButton);
    scroller_.emplace(main, *this, *stage_, info_, addButton);
    itemBar_.emplace(*this, *stage_, info_);
    pops_.emplace(main, *this, *stage_, info_);
    addButton(cameraBtn, ButtonCode::CAMERA, "");
    cameraBtn.setY(cameraBtn.y() - tarnkit::Device::display().adjustTop());
    showCameraButton();
    setUpDeveloperButtons(main, *this, info_.number);
}

void GameScene::listenToPointer() {
    const auto noting = [this](PointerCode code) {
        return [this, code](const engine::PointerEvent& event) {
            pointer_ = code;
            // A release leaves the finger's position alone, so an item is dropped where the finger
            // was last pressed or moved.
            if (code != PointerCode::UP) finger_ = event.stage;
        };
    };
    main.myClickManager->addEventListenerDownUp(*this, noting(PointerCode::DOWN), noting(PointerCode::UP));
    main.myClickManager->addEventListenerMove(*this, noting(PointerCode::MOVE));
}

// The callbacks hold copies of the music object, since the local one ends with this method. On a
// first play the stage is paused here and moves again when the card is half faded. On a retry or
// in the tutorial the card is dismissed at once, so none of its callbacks run and the stage isn't
// paused.
void GameScene::startCutInAndMusic() {
    const StageMusic music(main, info_.tag, stage_->setBGMFlag);
    cutIn_.emplace(main, clip("cutInMC"), info_,
                   CutIn::Moments{.playing = [music] { music.onCutInPlaying(); },
                                  .played = [music] { music.onCutInPlayed(); },
                                  .held = [this] { stage_->closeStartCutIn(); },
                                  .halfFaded = [this] { stage_->mcMove(); },
                                  .gone = [this] { stage_->closeEndCutIn(); }});
    if (info_.isRetry) music.onRetry();
    if (info_.isRetry || info_.isTutorial) {
        cutIn_->dismiss();
    } else {
        stage_->mcAllStop();
    }
}

void GameScene::play_loop() {
    if (pauseStageWhileInterstitialIsUp()) return;
    // The codes are taken out before the card is checked, so a tap made while the card is up is
    // dropped and doesn't take effect once play begins.
    const PointerCode pointer = std::exchange(pointer_, PointerCode::NONE);
    if (!pops_->holdsStage()) scroller_->advance();
    const ButtonCode button = scroller_->takeRequests(std::exchange(button_, ButtonCode::NONE));
    cutIn_->advance();
    if (cutIn_->isRunning()) return main.pro->_loop();
    // The exchange stands first so that the flag is set in the tutorial as well; elsewhere the
    // header slides in on the first frame after the card.
    if (!std::exchange(hasPlayBegun_, true) && !info_.isTutorial) header_->slideIn();

    actOnButton(button);
    handleItems(pointer);
    watchForEnd();
    header_->showSoundSwitch();
    runStage();
    itemBar_->startDrag(finger_);
    // The progress gets its step here just when no pop-up has taken the frame.
    if (!pops_->step()) main.pro->_loop();
}

// Nothing may play on where the player cannot see it: no count, no move, no scroll, and no result. A pop-up that
// closes beneath the ad resumes the stage in a frame's actions, before this runs again, so it is paused once more
// before any of its clips has moved on.
bool GameScene::pauseStageWhileInterstitialIsUp() {
    const bool isHidden = main.adManager->isShownInterAdMC();
    if (isHidden && !stage_->isPaused()) {
        stage_->mcAllStop();
        isPausedForAd_ = true;
    } else if (!isHidden && std::exchange(isPausedForAd_, false)) {
        stage_->mcMove();
    }
    return isHidden;
}

void GameScene::actOnButton(ButtonCode code) {
    switch (code) {
        case ButtonCode::NONE: break;
        case ButtonCode::MENU: pops_->openMenu(); break;
        case ButtonCode::SOUND: header_->toggleSound(); break;
        case ButtonCode::CAMERA: pops_->openCamera(); break;
        case ButtonCode::START:
            // The controls stay if the stage refuses to start.
            if (stage_->goToStartGame()) scroller_->hideControls();
            break;
        case ButtonCode::RIGHT:
        case ButtonCode::LEFT:
        case ButtonCode::DOWN:
        case ButtonCode::UP: scroller_->scroll(code); break;
    }
}

void GameScene::handleItems(PointerCode code) {
    // A release first moves the item to the finger's last position and then drops it, in the same
    // frame.
    if (code == PointerCode::MOVE || code == PointerCode::UP) itemBar_->dragTo(finger_);
    if (code == PointerCode::UP) itemBar_->drop();
    // An item-get pop-up beside another pop-up would take the frame from it, and neither could be closed.
    if (!pops_->holdsStage()) {
        // Zero means that no item is asked for.
        if (const int itemNo = itemBar_->takeRequest()) pops_->openItemGet(itemNo);
    }
    if (pops_->takeItemGetClosing()) itemBar_->raise();
    itemBar_->followStage();
}

void GameScene::watchForEnd() {
    if (stage_->_step == stage::STAGE_BASE::STEP_END) header_->slideOut();
    if (stage_->endTag.empty()) return;
    // An empty count marks the first frame with an end tag, so the end is recorded once. That
    // frame counts as 1, and the result opens when the count reaches 25. The count stands still
    // while a pop-up holds the stage.
    if (!endFrames_) {
        main.pro->setEndFlg(stage_->endTag);
        endFrames_ = 0;
    }
    // The result waits for a menu that was opened at the last moment, which could not be closed beneath it.
    if (pops_->holdsStage() || pops_->result()) return;
    if (++*endFrames_ > FRAMES_TO_RESULT) pops_->openResult();
}

// The stage must know whether the screen is scrolling before its step, and the scroller follows
// what the stage did in it. The camera button is updated last, so it vanishes in the very frame in
// which the stage reaches its end step.
void GameScene::runStage() {
    stage_->tilemove = scroller_->isScrolling();
    stage_->play_loop();
    scroller_->followStage();
    if (stage_->_step == stage::STAGE_BASE::STEP_END) main.pro->cameraVisible = false;
    showCameraButton();
}

void GameScene::showCameraButton() {
    cameraBtn.setVisible(main.pro->cameraVisible);
    shell::Tutility::toEnabled(cameraBtn, main.pro->cameraVisible);
}

void GameScene::_remove() {
    stopLoop();
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->closeAllAdsAndJisha();
    tarnkit::McUtil::stopAllClips(*this);
}

// The parts are tested because a start that found no stage leaves them empty. The pop-ups and the
// item bar refer to the stage, so they are taken down before it.
void GameScene::_delete() {
    if (pops_) pops_->_remove();
    if (itemBar_) itemBar_->_remove();
    if (stage_) stage_->_remove();
    main.buttonManager->removeEventListenerAll(*this);
    removeChildren();
}

}  // namespace game
