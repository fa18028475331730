#pragma once

#include "engine/render/Renderer.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

namespace platform {

inline constexpr engine::Rect STAGE{0, 0, 640, 1120};

/// What the device shows, in stage units: on a desktop the stage alone, on a phone also what surrounds the stage
/// when it is fitted to the screen and centred.
engine::Rect visibleStage(DeviceKind device, PixelSize resolution);

/// Shows `visible` whole and centred in a frame of `pixels`. The stage's corner falls on a whole pixel.
engine::Viewport fitViewport(const engine::Rect& visible, PixelSize pixels);

/// `wanted`, or the largest size of its shape that leaves room on `desktop` for the window's frame.
PixelSize fitWindow(PixelSize wanted, PixelSize desktop);

}  // namespace platform
