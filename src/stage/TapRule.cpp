/*
 * Narrows a tap rule through chained setters, then tests the step and the rule's own conditions
 * before acting.
 */
#include "stage/TapRule.h"

#include <algorithm>

namespace stage {

TapRule& TapRule::once() {
    once_ = true;
    return *this;
}

TapRule& TapRule::inStep(int step) {
    step_ = step;
    return *this;
}

bool TapRule::hasArea(const Clip& area) const {
    return std::ranges::any_of(areas_, [&](const Clip& own) { return &own == &area; });
}

void TapRule::apply(int step, int tileNo) const {
    if (step != step_ || !holdsOn(tileNo)) return;
    // Hidden before the action runs, so the action may show them again.
    if (once_) std::ranges::for_each(areas_, &Clip::hide);
    act();
}

}  // namespace stage
