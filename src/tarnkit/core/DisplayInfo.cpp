/*
 * Converts the screen's safe area from pixels to stage units and derives from it how far controls
 * may move. `setup` stores the result, so a changed screen needs another call. The getters and the
 * debug outlines use the stored values.
 */
#include "tarnkit/core/DisplayInfo.h"

#include <algorithm>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "platform/Screen.h"
#include "tarnkit/core/Host.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/McUtil.h"

namespace tarnkit {

namespace {

constexpr engine::Color YELLOW{255, 255, 0};
constexpr engine::Color FUCHSIA{255, 0, 255};
constexpr double OUTLINE_WIDTH = 10;
constexpr double OUTLINE_ALPHA = 0.5;

void addOutline(engine::Container& parent, const engine::Rect& box, engine::Color color) {
    const engine::Figure outline{.box = box, .lineWidth = OUTLINE_WIDTH, .lineColor = color};
    parent.emplaceChild<engine::Shape>(outline)->setAlpha(OUTLINE_ALPHA);
}

}  // namespace

void DisplayInfo::setup(const engine::Rect& stage, double adjustTopLimit, double adjustBottomLimit) {
    const platform::Screen& screen = Host::current().platform().screen;
    const double toFitWidth = screen.resolution.width / stage.width;
    const double toFitHeight = screen.resolution.height / stage.height;
    // The smaller ratio keeps the whole stage on the screen; on Windows the width alone decides.
    screenScale_ = Device::isWindows() ? toFitWidth : std::min(toFitWidth, toFitHeight);
    stage_ = stage;
    topLimit_ = adjustTopLimit;
    bottomLimit_ = adjustBottomLimit;

    const double width = screen.safeArea.width / screenScale_;
    const double height = screen.safeArea.height / screenScale_;
    if (Device::isAndroid()) {
        // Centres the area vertically and leaves `screen.safeArea.y` out of account.
        safeArea_ = {0, (stage.height - height) / 2, width, height};
    } else if (Device::isIos()) {
        // With a 750 x 1334 stage on an 1125 x 2436 screen the scale is 1.5, so the screen is 1624
        // units high and begins at -145. A safe area starting at pixel 132 then begins at -57, and
        // `adjustTop` gives 57.
        const double screenTop = (stage.height - screen.resolution.height / screenScale_) / 2;
        safeArea_ = {0, screenTop + screen.safeArea.y / screenScale_, width, height};
    } else {
        // Both adjustments come to 0 here unless a limit is negative.
        safeArea_ = stage;
    }
}

engine::Rect DisplayInfo::safeArea() const {
    if (!safeArea_) Log::logWarning("DisplayInfo", "safeArea() @ Not initialize. Please setup() first.");
    return safeArea_.value_or(engine::Rect{});
}

double DisplayInfo::adjustTop() const {
    return std::min(-safeArea().y, topLimit_);
}

double DisplayInfo::adjustBottom() const {
    return std::min(safeArea().bottom() - stage_.height, bottomLimit_);
}

void DisplayInfo::DEBUG_drawSafeArea(engine::Container& stage) {
    // Clears the previous outlines, so repeated calls leave one set.
    DEBUG_reset();
    const auto outlines = stage.emplaceChild<engine::Container>();
    addOutline(*outlines, stage_, YELLOW);
    addOutline(*outlines, safeArea(), FUCHSIA);
    McUtil::disableTap(*outlines);
    outlines_ = outlines;
}

void DisplayInfo::DEBUG_reset() {
    // The outlines are held only weakly here, so they may be gone already.
    if (const auto outlines = outlines_.lock()) outlines->removeFromParent();
}

}  // namespace tarnkit
