/*
 * Matches a dropped item by number, tile and point in decides(), then carries out the drop in
 * apply() according to the flags that the chained setters left.
 */
#include "stage/DropRule.h"

namespace stage {

DropRule& DropRule::keepArea() {
    keepsArea_ = true;
    return *this;
}

DropRule& DropRule::evenIfHidden() {
    needsVisibleArea_ = false;
    return *this;
}

DropRule& DropRule::refused() {
    usesItem_ = false;
    return keepArea();
}

bool DropRule::decides(int itemNo, engine::Point at, int tileNo) const {
    return itemNo == itemNo_ && holdsOn(tileNo) && area_.hitTestPoint(at);
}

bool DropRule::apply() const {
    if (needsVisibleArea_ && !area_.visible()) return false;
    // Hidden before the action runs, so the action can show the area again.
    if (!keepsArea_) area_.hide();
    act();
    return usesItem_;
}

}  // namespace stage
