/*
 * Records how the player leaves the stage, then starts the scene change and drops the pop-up's
 * listeners.
 */
#include "game/pop/GamePop.h"

#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "sound/SoundMaster.h"

namespace game {

using shell::ButtonManager;

void GamePop::leaveStage(Exit exit, std::string from) {
    const bool isRetry = exit == Exit::RETRY;
    progress::Pro& pro = *main->pro;
    pro.setSceneChangeTimingFlg(std::move(from));
    pro.setRetryFlg(isRetry ? 1 : 0);
    pro.setNextFlg(0);
    if (!isRetry) pro.setChangeBGMFlg(0);

    main->sceneController->toScene(isRetry ? shell::SceneId::GAME : shell::SceneId::SELECT);
    // Stopping has to come first, or it would cut off the button sound played next, which silent
    // buttons leave to this method.
    main->soundMaster->stopSEAll();
    main->soundMaster->playSE(ButtonManager::DEFAULT_SOUND);
    main->myClickManager->removeEventListenerAll(*this);
}

}  // namespace game
