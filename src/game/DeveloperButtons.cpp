/*
 * Wires two buttons that record a stage as cleared and go straight to the stage selection, one of
 * them granting stickers first. Both get their listeners whatever the debug setting, which decides
 * just whether they are visible and where they stand.
 */
#include "game/DeveloperButtons.h"

#include "engine/display/Clip.h"
#include "progress/Pro.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "tarnkit/utility/Device.h"

namespace game {
namespace {

constexpr double SHOWN_X = 576;
constexpr double PARKED_X = 1000;
constexpr int TUTORIAL_STAGE = 1;
constexpr int ENDING_STAGE = 31;
constexpr int HIDDEN_STAGE = 32;

void clearStage(shell::Main& main, int stageNo, bool withStickers) {
    progress::Pro& pro = *main.pro;
    if (withStickers && stageNo != HIDDEN_STAGE) pro.testStickerKaiho(stageNo);
    // The tutorial and the ending stage have their own ways to be recorded; the rest, the hidden
    // stage included, take the end tag CLEAR1.
    switch (stageNo) {
        case TUTORIAL_STAGE: pro.tutorialEnd(); break;
        case ENDING_STAGE: pro.setLastEndFlg(); break;
        default: pro.setEndFlg("CLEAR1");
    }
    pro._loop();
    main.sceneController->toScene(shell::SceneId::SELECT);
}

}  // namespace

void setUpDeveloperButtons(shell::Main& main, engine::Clip& screen, int stageNo) {
    const bool shown = main.pro->TEST_DEBUG > 0;
    for (const bool withStickers : {false, true}) {
        engine::Clip& button = screen.clip(withStickers ? "testClearWithStickerBtn" : "testClearBtn");
        // The stage number and the sticker choice are captured by value, since both are gone by
        // the time of a press.
        main.buttonManager->addEventListenerDownUp(
            button, [&main, stageNo, withStickers] { clearStage(main, stageNo, withStickers); },
            shell::ButtonManager::PRESS_SCALE);
        button.setVisible(shown);
        button.setPosition({shown ? SHOWN_X : PARKED_X, button.y() - tarnkit::Device::display().adjustTop()});
    }
}

}  // namespace game
