#pragma once

#include "stage/Rule.h"

namespace stage {

/// A tap on any of some areas. It counts in `STEP_GAME`, and as often as the player likes.
class TapRule : public Rule<TapRule> {
public:
    TapRule(Clips areas, Action action) : Rule(std::move(action)), areas_(std::move(areas)) {}

    /// The areas are hidden when the tap counts.
    TapRule& once();
    /// Counts in this step instead.
    TapRule& inStep(int step);

    bool hasArea(const Clip& area) const;
    /// Acts if the tap counts in this step and on this screen.
    void apply(int step, int tileNo) const;

private:
    Clips areas_;
    bool once_ = false;
    int step_ = STAGE_BASE::STEP_GAME;
};

}  // namespace stage
