/*
 * Works out sizes and placements that keep a shape's proportions, all from the one scale at which
 * it just fits.
 */
#include "platform/desktop/StageLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double USABLE_SHARE_OF_DESKTOP = 0.92;

// The tighter side decides: 640x1120 in 1080x2400 gives min(1.6875, 2.14) = 1.6875.
double scaleToFit(double width, double height, PixelSize room) {
    return std::min(room.width / width, room.height / height);
}

}  // namespace

engine::Rect visibleStage(DeviceKind device, PixelSize resolution) {
    if (device == DeviceKind::WINDOWS) return STAGE;
    const double scale = scaleToFit(STAGE.width, STAGE.height, resolution);
    const double width = resolution.width / scale;
    const double height = resolution.height / scale;
    // In that example the result is 640 wide and about 1422 high, with y near -151: the surplus is
    // split evenly above and below.
    return {(STAGE.width - width) / 2, (STAGE.height - height) / 2, width, height};
}

engine::Viewport fitViewport(const engine::Rect& visible, PixelSize pixels) {
    const double scale = scaleToFit(visible.width, visible.height, pixels);
    const engine::Point centre = visible.centre();
    // The stage's origin lands exactly on this offset, so rounding it is what keeps the corner on
    // a whole pixel.
    const auto move = engine::Matrix::translation(std::round(pixels.width / 2.0 - centre.x * scale),
                                                  std::round(pixels.height / 2.0 - centre.y * scale));
    return {.width = pixels.width,
            .height = pixels.height,
            .stageToPixels = move * engine::Matrix::scaling(scale, scale),
            .visibleStage = visible};
}

PixelSize fitWindow(PixelSize wanted, PixelSize desktop) {
    // Never enlarges. 640x1120 on a 1920x1080 desktop becomes 568x994.
    const double scale = std::min(1.0, USABLE_SHARE_OF_DESKTOP * scaleToFit(wanted.width, wanted.height, desktop));
    return {static_cast<int>(std::lround(wanted.width * scale)), static_cast<int>(std::lround(wanted.height * scale))};
}

}  // namespace platform
