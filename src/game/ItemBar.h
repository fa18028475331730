#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/StageInfo.h"

namespace engine {
class Clip;
}
namespace stage {
class STAGE_BASE;
}

namespace game {

class ItemMC;

/// The player's items: five slots, filled from the left in the order received, and the one that is being dragged.
class ItemBar {
public:
    static constexpr std::size_t SLOT_COUNT = 5;
    /// How far above the finger a dragged item rides, so that the finger does not hide it.
    static constexpr double DRAG_LIFT = 100;

    /// The dragged item is added on top of `screen`.
    ItemBar(engine::Clip& screen, stage::STAGE_BASE& stage, const StageInfo& info);

    /// The numbers of the items held, the dragged one included.
    const std::vector<int>& items() const { return items_; }
    bool isMoving() const;

    /// Takes the stage's next item, unless the bar is moving or full. Answers its number if it is to be shown in the
    /// item-get pop-up, else 0.
    int takeRequest();
    /// Does nothing while the bar is up.
    void raise();
    /// Lowers and raises the bar as the stage's step and requests say.
    void followStage();

    /// Lifts the item of a slot that has been pressed. An item that is still held goes back to its slot first.
    void startDrag(engine::Point finger);
    void dragTo(engine::Point finger);
    /// Offers the dragged item to the stage, which uses it up or sends it back.
    void drop();

    void _remove();

private:
    void lower();
    void endDrag();
    void fillSlots();

    stage::STAGE_BASE& stage_;
    const std::string stageTag_;
    engine::Clip& itemBoxPop_;
    std::vector<ItemMC*> slots_;
    std::shared_ptr<ItemMC> dragged_;
    std::vector<int> items_;
    bool isUp_ = false;
};

}  // namespace game
