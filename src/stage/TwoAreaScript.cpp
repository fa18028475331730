/*
 * Switches between two areas by shifting the view, and keeps the current one in `areaNo`. Each
 * change hides both buttons, so whatever follows it has to show the one that leads back. The
 * conditions read `areaNo` when asked, so rules declared at the start follow the player.
 */
#include "stage/TwoAreaScript.h"

#include <utility>

namespace stage {
namespace {

constexpr double OUTSIDE_X = 1000;

}  // namespace

void TwoAreaScript::declareAreaButtons() {
    hideButtons();
    onTap({button_outside}, [this] { goOutside(); }).when(inside());
    onTap({button_inside}, [this] { goInside(); }).when(outside());
}

Condition TwoAreaScript::inside() const {
    return [this] { return areaNo == AREA_INSIDE; };
}

Condition TwoAreaScript::outside() const {
    return [this] { return areaNo == AREA_OUTSIDE; };
}

void TwoAreaScript::resumeOutside() {
    isFirst2men = false;
    changeArea(AREA_OUTSIDE);
    button_inside.show();
    revisitOutside();
}

void TwoAreaScript::fail(int badNo, Ending ending) {
    hideButtons();
    gotoBad(badNo, std::move(ending));
}

void TwoAreaScript::clearAndReturn(Ending ending, Clip& afterScene, int wait) {
    hideButtons();
    // The view jumps back to x 0 under the full cover, so the shift is not seen.
    ending.after.emplace(AfterScene{
        .clip = afterScene, .wait = wait, .playAt = FADE_MODE_RETURN, .onCovered = [this] { showAreaAt(0); }});
    gotoClear(std::move(ending));
}

void TwoAreaScript::changeArea(Area area) {
    areaNo = area;
    hideButtons();
    showAreaAt(area == AREA_OUTSIDE ? OUTSIDE_X : 0);
}

void TwoAreaScript::goInside() {
    playSE("SE_BUTTON");
    changeArea(AREA_INSIDE);
    button_outside.show();
}

void TwoAreaScript::goOutside() {
    if (!mayGoOutside()) return;
    playSE("SE_BUTTON");
    // Tests and clears the flag in one go: the first visit goes on to `discoverOutside`, a later
    // one to `resumeOutside`.
    if (!std::exchange(isFirst2men, false)) return resumeOutside();
    changeArea(AREA_OUTSIDE);
    discoverOutside();
}

void TwoAreaScript::hideButtons() {
    hide({button_inside, button_outside});
}

}  // namespace stage
