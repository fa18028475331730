#pragma once

#include <string>

#include "engine/display/Clip.h"

namespace engine {
class Bitmap;
}

namespace game {

/// An item's icon, centred on its origin: a slot of the item bar, the dragged item, or the large one of a pop-up.
/// Art places it as the symbol "ItemMC".
class ItemMC : public engine::Clip {
public:
    ItemMC();

    /// Shows the item whose picture is named `tag`; `listNo` is the slot that a dragged item came from.
    void _start(std::string tag, int listNo = 0);
    /// Empties and hides the icon.
    void _close();
    void _remove();

    /// Whether it holds an item.
    bool getStat() const { return !itemTag.empty(); }
    /// The item's number within its stage, which is the last character of its tag; 0 when empty.
    int itemNo() const { return getStat() ? itemTag.back() - '0' : 0; }

    std::string itemTag;
    int itemListNo = 0;
    /// The scale of the picture; set it before `_start`.
    double itemSize = 1;
    /// Set when the icon is pressed while it holds an item; its owner clears it.
    bool touchFlg = false;

private:
    void showPicture(std::string_view tag);

    std::shared_ptr<engine::Bitmap> bitmap_;
};

}  // namespace game
