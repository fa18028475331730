/*
 * Gives the menu screens their common way out and helpers for buttons and the sticker counter.
 * _remove stops what is running, namely the loop, click listeners, ads and animations, while
 * _delete drops the button listeners and empties the scene.
 */
#include "menu/MenuScene.h"

#include "ads/AdManager.h"
#include "engine/display/TextField.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace menu {

void MenuScene::_remove() {
    stopLoop();
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->closeAllAdsAndJisha();
    stopAll(*this);
}

void MenuScene::_delete() {
    main.buttonManager->removeEventListenerAll(*this);
    for (const auto& child : children()) {
        // Pop-ups end through their own _remove, which has to be called while they can still be
        // found among the children.
        if (auto* pop = dynamic_cast<shell::BasePop*>(child.get())) pop->_remove();
    }
    removeChildren();
}

void MenuScene::addButton(engine::Container& button, std::function<void()> handler, const char* sound) {
    main.buttonManager->addEventListenerDownUp(button, std::move(handler), shell::ButtonManager::PRESS_SCALE);
    main.buttonManager->changeSoundEfect(button, sound);
}

void MenuScene::showStickerCount(engine::Clip& counter) const {
    const int owned = main.pro->getStickerGetMAX();
    const int total = main.pro->getStickerMAX();
    counter.textField("_perTxt").setText(std::to_string(owned));
    counter.textField("stickerCmpCnt").setText(std::to_string(total));
    // Once all are owned, the total gives way to the stickerComp clip, and the owned number stays.
    counter.textField("stickerCmpCnt").setVisible(owned != total);
    counter.clip("sticker_get").setVisible(owned != total);
    counter.clip("stickerComp").setVisible(owned == total);
}

}  // namespace menu
