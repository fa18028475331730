#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tarnkit/core/DisplayInfo.h"

/// The device that the app runs on.
namespace tarnkit::Device {

inline constexpr std::string_view VERSION = "1.1.0";

inline constexpr std::string_view IOS = "ios";
inline constexpr std::string_view ANDROID = "android";
inline constexpr std::string_view WINDOWS = "windows";
inline constexpr std::string_view OTHER = "other";

/// One of the four names above.
const std::string& osName();
bool isIos();
bool isAndroid();
bool isWindows();
bool isIpad();

/// "-1" when it is not known.
std::string osVersion();
/// The model's name as `IosHardware::find` gives it; nothing off iOS.
const std::optional<std::string>& hardware();
bool hasNotch();
bool hasDynamicIsland();

DisplayInfo& display();

/// Writes all of the above to the log.
void INFO();

}  // namespace tarnkit::Device
