#pragma once

#include "stage/Types.h"

namespace stage {

/// Something that opens and closes with an item inside: a locker, a shelf, a car door. Its clip shows it closed on
/// frame 1, open with the item on frame 2 and open and empty on frame 3. The item can be tapped only while it is seen.
class Cupboard {
public:
    /// `closedEmptyFrame` is for one that looks different when it is closed without the item.
    Cupboard(Clip& picture, Clip& itemArea, int closedEmptyFrame = 1);

    bool isOpen() const { return isOpen_; }
    bool hasItem() const { return hasItem_; }

    void toggle() { setOpen(!isOpen_); }
    void setOpen(bool open);
    void takeItem();

private:
    void refresh();

    Clip& picture_;
    Clip& itemArea_;
    int closedEmptyFrame_;
    bool isOpen_ = false;
    bool hasItem_ = true;
};

}  // namespace stage
