#pragma once

#include <string>

namespace platform {
class NativeExtensions;
}

namespace services {

/// Whether the app runs on iOS or Android, the two platforms that have native extensions.
bool isPhone();

/// "ios", "android" or "other", as the servers name the platforms.
const char* platformWord();

/// The version of an extension, or "ERROR" when it cannot be read. On a phone that is logged as an error under
/// `logName`; elsewhere there is no extension to read it from.
std::string extensionVersion(const platform::NativeExtensions& extensions, const std::string& extensionId,
                             std::string_view logName);

}  // namespace services
