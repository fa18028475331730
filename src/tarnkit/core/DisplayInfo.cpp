#include "tarnkit/core/DisplayInfo.h"

#include <algorithm>

#include "platform/Screen.h"
#include "tarnkit/core/Host.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Device.h"

namespace tarnkit {

void DisplayInfo::setup(const engine::Rect& stage, double adjustTopLimit, double adjustBottomLimit) {
    const platform::Screen& screen = Host::current().platform().screen;
    const double toFitWidth = screen.resolution.width / stage.width;
    const double toFitHeight = screen.resolution.height / stage.height;
    screenScale_ = Device::isWindows() ? toFitWidth : std::min(toFitWidth, toFitHeight);
    stage_ = stage;
    topLimit_ = adjustTopLimit;
    bottomLimit_ = adjustBottomLimit;

    const double width = screen.safeArea.width / screenScale_;
    const double height = screen.safeArea.height / screenScale_;
    if (Device::isAndroid()) {
        safeArea_ = {0, (stage.height - height) / 2, width, height};
    } else if (Device::isIos()) {
        const double screenTop = (stage.height - screen.resolution.height / screenScale_) / 2;
        safeArea_ = {0, screenTop + screen.safeArea.y / screenScale_, width, height};
    } else {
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

}  // namespace tarnkit
