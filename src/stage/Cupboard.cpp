/*
 * Derives the picture's frame and the visibility of the item from isOpen_ and hasItem_ in
 * refresh(), which must follow every change to either.
 */
#include "stage/Cupboard.h"

#include "tarnkit/utility/McUtil.h"

namespace stage {
namespace {

enum Frame { CLOSED = 1, OPEN_WITH_ITEM, OPEN_EMPTY };

}  // namespace

Cupboard::Cupboard(Clip& picture, Clip& itemArea, int closedEmptyFrame)
    : picture_(picture), itemArea_(itemArea), closedEmptyFrame_(closedEmptyFrame) {
    tarnkit::McUtil::disableTap(picture_);
    refresh();
}

void Cupboard::setOpen(bool open) {
    isOpen_ = open;
    refresh();
}

void Cupboard::takeItem() {
    hasItem_ = false;
    refresh();
}

void Cupboard::refresh() {
    itemArea_.setVisible(isOpen_ && hasItem_);
    if (isOpen_) {
        picture_.gotoAndStop(hasItem_ ? OPEN_WITH_ITEM : OPEN_EMPTY);
    } else {
        // With closedEmptyFrame at 1, taking the item does not change the closed look; with 4,
        // frame 4 is shown.
        picture_.gotoAndStop(hasItem_ ? CLOSED : closedEmptyFrame_);
    }
}

}  // namespace stage
