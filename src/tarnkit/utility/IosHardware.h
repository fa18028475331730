#pragma once

#include <string_view>

/// The models of iOS devices.
namespace tarnkit::IosHardware {

inline constexpr std::string_view Unknown = "unknown";

/// The model, such as "iphone_14", of a hardware identifier, such as "iPhone14,7"; `Unknown` for any other text.
std::string_view find(std::string_view identifier);

/// These two take a model, not an identifier. A Dynamic Island counts as a notch.
bool hasNotch(std::string_view model);
bool hasDynamicIsland(std::string_view model);

}  // namespace tarnkit::IosHardware
