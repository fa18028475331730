/*
 * Answers questions about the device by reading the current `Host` again on each call. Nothing is
 * kept here, so the answers follow whichever host is current. The notch and island questions pass
 * the model's name on to `IosHardware`.
 */
#include "tarnkit/utility/Device.h"

#include <fmt/core.h>

#include "platform/Screen.h"
#include "tarnkit/core/DeviceInfo.h"
#include "tarnkit/core/Host.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/IosHardware.h"

namespace tarnkit::Device {

namespace {

constexpr std::string_view LOG_NAME = "Device";

const DeviceInfo& info() {
    return Host::current().device();
}

}  // namespace

const std::string& osName() {
    return info().osName;
}

bool isIos() {
    return osName() == IOS;
}

bool isAndroid() {
    return osName() == ANDROID;
}

bool isWindows() {
    return osName() == WINDOWS;
}

bool isIpad() {
    return info().isIpad;
}

std::string osVersion() {
    // A missing version is logged on iOS and Windows only, and on each call, `INFO` included;
    // elsewhere "-1" comes back silently.
    if (!info().osVersion && (isIos() || isWindows())) {
        Log::logError(LOG_NAME, "OS バージョンの取得に失敗。");
        Log::logError(LOG_NAME, Host::current().platform().screen.os);
    }
    return info().osVersion.value_or("-1");
}

const std::optional<std::string>& hardware() {
    return info().hardware;
}

bool hasNotch() {
    // The test for a value must come first: without a model there is nothing to dereference, and
    // the answer is false.
    return hardware() && IosHardware::hasNotch(*hardware());
}

bool hasDynamicIsland() {
    return hardware() && IosHardware::hasDynamicIsland(*hardware());
}

DisplayInfo& display() {
    return Host::current().display();
}

void INFO() {
    Log::logInfo(LOG_NAME,
                 fmt::format("INFO() @ osName: {}, osVersion: {}, isIpad: {}", osName(), osVersion(), isIpad()));
    Log::logInfo(LOG_NAME, fmt::format("INFO() @ hardware: {}, hasNotch: {}, hasDynamicIsland: {}",
                                       hardware().value_or("none"), hasNotch(), hasDynamicIsland()));
}

}  // namespace tarnkit::Device
