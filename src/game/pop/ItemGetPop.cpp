/*
 * Shows a new item's icon with a sound and, through the base class's callback, hands its number to
 * the owner.
 */
#include "game/pop/ItemGetPop.h"

#include <utility>

#include "game/BitmapDataMaster.h"
#include "game/ItemMC.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/Tutility.h"
#include "sound/SoundMaster.h"

namespace game {

ItemGetPop::ItemGetPop() : BasePop("ItemGetPop"), _itemMC(child<ItemMC>("_dialogMC._itemMC")) {
    shell::Tutility::toEnabled(_itemMC, false);
    addCloseButton(
        clip("_dialogMC._closeBtn"), [this] { closeCommon(); }, shell::ButtonManager::PRESS_SCALE);
}

void ItemGetPop::setCallBackFunction(std::function<void(int)> callback) {
    // The base class calls back without arguments, so the number is added here. It is reset as it
    // is passed, and a second call without a new `_open` would give 0.
    BasePop::setCallBackFunction([this, callback = std::move(callback)] { callback(std::exchange(itemNo, 0)); });
}

void ItemGetPop::_open(const std::string& stageTag, int number) {
    main->soundMaster->playSE("SE_ITEM_GET");
    openCommon();
    itemNo = number;
    _itemMC._start(BitmapDataMaster::itemName(stageTag, number));
}

bool ItemGetPop::_loop() const {
    return stat == 1;
}

void ItemGetPop::_remove() {
    _itemMC._remove();
    BasePop::_remove();
}

}  // namespace game
