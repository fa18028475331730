#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace platform {

/// The kind of device that the game believes it runs on. The desktop build is WINDOWS on any system.
enum class DeviceKind { WINDOWS, IOS, ANDROID };

/// What can be chosen from outside the game. Each field has a flag in desktop/CommandLine.cpp.
struct Settings {
    std::string dataDir;  ///< Holds the save; empty for the user's data folder.
    DeviceKind device = DeviceKind::WINDOWS;
    std::optional<PixelSize> screen;  ///< A phone's screen, or on a desktop the window's first size.
    bool verbose = false;             ///< Whether the log shows more than warnings and errors.

    std::string apiHost;     ///< The API server as host or host:port; empty when there is none.
    std::string webHost;     ///< The web server with the privacy pages; empty when there is none.
    std::string pushHost;    ///< The server that collects push tokens; empty when there is none.
    std::string socialPage;  ///< The URL of the maker's social-media page; empty when there is none.
    std::string caFile;      ///< Certificates to trust in place of the system's; empty for the system's.

    std::string attributionKey;  ///< The attribution SDK's API key; without one the SDK is not started.

    /// The URL schemes, besides http and https, that a promotion page's links may have.
    std::vector<std::string> storeSchemes{"itms-apps", "market"};
    std::string adClickHost;  ///< Links to this host are followed inside a promotion page; empty for none.
};

}  // namespace platform
