/*
 * Keeps the items as a list of numbers and redraws the slot icons from it after each change. Items
 * enter from the stage's request queue and leave when the stage accepts a dropped one. A drag only
 * marks one entry as lifted, so the list stays whole until the drop. The bar's height is an
 * animation on one clip, with a flag for the way it last went.
 */
#include "game/ItemBar.h"

#include <utility>

#include "game/BitmapDataMaster.h"
#include "game/ItemMC.h"
#include "stage/STAGE_BASE.h"
#include "tarnkit/utility/Device.h"

namespace game {
namespace {

constexpr double ICON_SIZE = 0.4;
constexpr int UP_FRAME = 18;
constexpr int LOWER_FRAME = 19;
constexpr engine::Point PARKED{2000, 2000};

}  // namespace

ItemBar::ItemBar(engine::Clip& screen, stage::STAGE_BASE& stage, const StageInfo& info)
    : stage_(stage),
      stageTag_(info.tag),
      itemBoxPop_(screen.clip("itemBoxPop")),
      dragged_(screen.emplaceChild<ItemMC>()) {
    for (std::size_t slotNo = 1; slotNo <= SLOT_COUNT; ++slotNo) {
        slots_.push_back(&itemBoxPop_.child<ItemMC>("itemBox.itemMC_" + std::to_string(slotNo)));
        slots_.back()->itemSize = ICON_SIZE;
    }
    dragged_->itemSize = ICON_SIZE;
    endDrag();
    itemBoxPop_.setY(itemBoxPop_.y() + tarnkit::Device::display().adjustBottom());
    // This stage holds an item from the start, which must not show during its opening.
    if (info.tag == "ONIGIRI" && !info.isRetry) itemBoxPop_.hide();
}

bool ItemBar::isMoving() const {
    return itemBoxPop_.isPlaying();
}

int ItemBar::takeRequest() {
    // A request that cannot be taken now stays at the front of the queue for a later call.
    if (stage_.itemRequests.empty() || isMoving() || items_.size() == SLOT_COUNT) return 0;
    const auto [itemNo, withoutPop] = stage_.itemRequests.front();
    stage_.itemRequests.pop_front();
    items_.push_back(itemNo);
    fillSlots();
    // A silent item raises the bar at once. Otherwise the bar is left as it is and the caller gets
    // the number to show.
    const bool isSilent = withoutPop || stage_._step == 0 || stage_._step == stage::STAGE_BASE::STEP_OP;
    if (!isSilent) return itemNo;
    raise();
    return 0;
}

void ItemBar::raise() {
    if (std::exchange(isUp_, true)) return;
    // Apart, because the bar rests on a stop on its first frame.
    itemBoxPop_.gotoAndStop(1);
    itemBoxPop_.play();
}

void ItemBar::lower() {
    if (std::exchange(isUp_, false)) itemBoxPop_.gotoAndPlay(LOWER_FRAME);
}

void ItemBar::followStage() {
    // The stage's flag is cleared only once the bar has reached its top frame, so a request made
    // while it rises waits.
    if ((stage_.isInEnding() || stage_.itemBoxDownFlg) && itemBoxPop_.currentFrame() == UP_FRAME) {
        lower();
        dragged_->hide();
        stage_.itemBoxDownFlg = false;
    }
    if (stage_.itemBoxUpFlg && !items_.empty() && !isUp_) {
        itemBoxPop_.show();
        raise();
        dragged_->setVisible(dragged_->getStat());
        stage_.itemBoxUpFlg = false;
    }
}

void ItemBar::startDrag(engine::Point finger) {
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        ItemMC& slot = *slots_[index];
        // The flag is cleared before the test for an item, so a press never lingers on a slot.
        if (!std::exchange(slot.touchFlg, false) || !slot.getStat()) continue;
        dragged_->_start(slot.itemTag, static_cast<int>(index) + 1);
        fillSlots();
        dragTo(finger);
    }
}

void ItemBar::dragTo(engine::Point finger) {
    if (dragged_->getStat()) dragged_->setPosition({finger.x, finger.y - DRAG_LIFT});
}

void ItemBar::drop() {
    if (!dragged_->getStat()) return;
    // `itemListNo` counts from 1, so slot 3 erases index 2. This has to precede `endDrag`, which
    // resets the number to 0.
    if (stage_.hitCheck(*dragged_)) items_.erase(items_.begin() + dragged_->itemListNo - 1);
    endDrag();
    if (items_.empty()) lower();
}

void ItemBar::endDrag() {
    // Closing first sets `itemListNo` to 0, so `fillSlots` no longer leaves a gap for the dragged
    // item.
    dragged_->_close();
    dragged_->setPosition(PARKED);
    fillSlots();
}

// The slots only mirror `items_`, so no order of presses can lose an item.
void ItemBar::fillSlots() {
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        // With three items and the second one dragged, slots 1 and 3 show pictures while 2, 4 and
        // 5 are closed.
        if (index < items_.size() && std::cmp_not_equal(index + 1, dragged_->itemListNo)) {
            slots_[index]->_start(BitmapDataMaster::itemName(stageTag_, items_[index]));
        } else {
            slots_[index]->_close();
        }
    }
}

void ItemBar::_remove() {
    for (ItemMC* slot : slots_) {
        slot->_remove();
    }
    dragged_->_remove();
}

}  // namespace game
