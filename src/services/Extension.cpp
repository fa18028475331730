#include "services/Extension.h"

#include "platform/NativeExtensions.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Device.h"

namespace services {

bool isPhone() {
    return tarnkit::Device::isIos() || tarnkit::Device::isAndroid();
}

const char* platformWord() {
    if (tarnkit::Device::isIos()) return "ios";
    return tarnkit::Device::isAndroid() ? "android" : "other";
}

std::string extensionVersion(const platform::NativeExtensions& extensions, const std::string& extensionId,
                             std::string_view logName) {
    const auto version = extensions.version(extensionId);
    if (!version && isPhone()) {
        tarnkit::Log::logError(logName, "getExtensionVersion() @ Cannot read the descriptor of " + extensionId);
    }
    return version.value_or("ERROR");
}

}  // namespace services
