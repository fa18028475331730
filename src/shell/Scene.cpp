/*
 * Ties a scene to the Main singleton, which must exist before any scene is constructed, and drives
 * play_loop through the one frame subscription in loop_.
 */
#include "shell/Scene.h"

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace shell {

Scene::Scene() : main(*Main::getInstance()) {}

Scene::Scene(std::string_view symbolName) : Clip(symbolName), main(*Main::getInstance()) {}

void Scene::_taiki() {
    stopLoop();
    main.adManager->closeAllAdsAndJisha();
    main.soundMaster->stopBGM();
}

void Scene::startLoop() {
    loop_ = main.runtime.onFrame([this] { play_loop(); });
}

}  // namespace shell
