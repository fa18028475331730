#pragma once

#include <optional>
#include <string>

namespace tarnkit {

/// What the platform's operating-system and manufacturer strings say about the device.
struct DeviceInfo {
    static DeviceInfo parse(const std::string& os, const std::string& manufacturer);

    std::string osName;
    bool isIpad = false;
    /// Nothing when the string does not hold the version.
    std::optional<std::string> osVersion;
    std::optional<std::string> hardware;
};

}  // namespace tarnkit
