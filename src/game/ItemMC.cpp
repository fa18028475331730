/*
 * Shows one item picture, centred on the clip's origin, and turns a press into a flag for the
 * owner to poll. A non-empty tag is what marks the icon as filled.
 */
#include "game/ItemMC.h"

#include "engine/art/Binding.h"
#include "engine/display/Bitmap.h"
#include "game/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace game {
namespace {

const engine::Binding<ItemMC> binding{"ItemMC"};

}  // namespace

ItemMC::ItemMC() : bitmap_(emplaceChild<engine::Bitmap>()) {
    // Drawn at the default size, since an owner can set `itemSize` only after construction.
    showPicture(BitmapDataMaster::ITEM_SAMPLE);
    shell::Main::getInstance()->myClickManager->addEventListenerDown(*this, [this](const engine::PointerEvent&) {
        if (getStat()) touchFlg = true;
    });
}

void ItemMC::_start(std::string tag, int listNo) {
    itemTag = std::move(tag);
    itemListNo = listNo;
    showPicture(itemTag);
    show();
}

void ItemMC::_close() {
    itemTag.clear();
    itemListNo = 0;
    hide();
}

void ItemMC::_remove() {
    shell::Main::getInstance()->myClickManager->removeEventListener(*this);
    bitmap_->setBitmapData(nullptr);
    removeChildren();
}

void ItemMC::showPicture(std::string_view tag) {
    bitmap_->setBitmapData(shell::Main::getInstance()->bitmapDataMaster->getItemBmp(tag, itemSize));
    // The size is read after the new picture is set: one of 80 by 60 goes to (-40, -30).
    bitmap_->setPosition({-bitmap_->width() / 2, -bitmap_->height() / 2});
}

}  // namespace game
