#pragma once

#include <optional>

#include "platform/Screen.h"
#include "platform/Settings.h"

namespace standin {

/// What a typical device of this kind says about itself, with its own screen or one of the given resolution.
///
///     WINDOWS   640 x 1120, all of it safe
///     IOS      1170 x 2532, safe from y 141 for 2289 pixels
///     ANDROID  1080 x 2400, safe from y 63 for 2337 pixels
///
/// On another resolution the insets keep their share of the height.
platform::Screen deviceProfile(platform::DeviceKind kind, std::optional<platform::PixelSize> resolution = {});

}  // namespace standin
