#pragma once

#include "stage/Rule.h"

namespace stage {

/// An item let go over an area. The area must be visible; it is then hidden, and the item is used up.
class DropRule : public Rule<DropRule> {
public:
    DropRule(int itemNo, Clip& area, Action action) : Rule(std::move(action)), itemNo_(itemNo), area_(area) {}

    /// The area stays, for this item or another.
    DropRule& keepArea();
    /// The area counts whether it is visible or not.
    DropRule& evenIfHidden();
    /// The action runs, but the area stays and the item goes back to the bar.
    DropRule& refused();

    /// Whether this rule decides the drop; later rules are not asked, even if its area is hidden.
    bool decides(int itemNo, engine::Point at, int tileNo) const;
    /// Acts, and answers whether the item is used up.
    bool apply() const;

private:
    int itemNo_;
    Clip& area_;
    bool keepsArea_ = false;
    bool needsVisibleArea_ = true;
    bool usesItem_ = true;
};

}  // namespace stage
