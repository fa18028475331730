#pragma once

#include <optional>

#include "stage/STAGE_BASE.h"

namespace stage {

/// What a tap or a drop does, and when it counts. `StageScript` makes the rule; the script refines it:
///
///     onTap({hitArea_book}, [this] { takeBook(); }).once().onScreen(2);
template <class Derived>
class Rule {
public:
    explicit Rule(Action action) : action_(std::move(action)) {}

    /// Counts only while `condition` holds.
    Derived& when(Condition condition) {
        condition_ = std::move(condition);
        return static_cast<Derived&>(*this);
    }
    /// Counts only on this screen of a stage that scrolls.
    Derived& onScreen(int tileNo) {
        tileNo_ = tileNo;
        return static_cast<Derived&>(*this);
    }

protected:
    bool holdsOn(int tileNo) const { return tileNo_.value_or(tileNo) == tileNo && (!condition_ || condition_()); }
    void act() const { runIfSet(action_); }

private:
    Action action_;
    Condition condition_;
    std::optional<int> tileNo_;
};

}  // namespace stage
