/*
 * Shows a choice among colours by swapping "off" and "on" buttons, and keeps that choice nowhere
 * but in which "on" button is visible.
 */
#include "stage/SelectButtons.h"

#include <algorithm>

#include "tarnkit/utility/McUtil.h"

namespace stage {
namespace {

constexpr const char* CHOSEN = "fuwafuwa";
constexpr const char* CONFIRMED = "kettei";
constexpr double DIMMED_ALPHA = 0.5;

}  // namespace

SelectButtons::SelectButtons(Clip& panel, const Names& colours) : panel_(panel) {
    tarnkit::McUtil::disableTap(panel_);
    for (const std::string& colour : colours) {
        offButtons_.emplace_back(offButton(colour));
        onButtons_.emplace_back(onButton(colour));
    }
}

void SelectButtons::choose(const std::string& colour) {
    // Clears an earlier colour first, so that one "on" button at most is visible.
    unchoose();
    offButton(colour).hide();
    onButton(colour).show();
    onButton(colour).gotoAndPlay(CHOSEN);
}

void SelectButtons::unchoose() {
    std::ranges::for_each(onButtons_, &Clip::hide);
    std::ranges::for_each(offButtons_, &Clip::show);
}

void SelectButtons::confirm(const std::string& colour) {
    std::ranges::for_each(offButtons_, &Clip::hide);
    // Does not show the button, so this colour must have been chosen before.
    onButton(colour).gotoAndPlay(CONFIRMED);
}

void SelectButtons::setDimmed(bool dimmed) {
    panel_.setAlpha(dimmed ? DIMMED_ALPHA : 1);
    for (Clip& button : onButtons_) {
        // Visible means chosen, so the others are left alone. Undimming restarts the loop from its
        // label, not from where it stood.
        if (!button.visible()) continue;
        dimmed ? button.gotoAndStop(1) : button.gotoAndPlay(CHOSEN);
    }
}

}  // namespace stage
