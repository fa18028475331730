#pragma once

#include "shell/SystemBaseClass.h"

namespace services {

/// Starts the analytics SDK once the player has been asked, and reports the revenue of each ad to it.
class MyFirebase final : public shell::SystemBaseClass {
public:
    explicit MyFirebase(bool enableDebugLog = false);

    /// After a failed start the next call tries again; after a good one it does nothing.
    void initialize();
    /// An impression that comes before the start is dropped.
    void logAdImpression(const std::string& adUnitId, const std::string& adFormat, const std::string& adNetworkName,
                         double revenue, const std::string& adPlatform = "AppLovin",
                         const std::string& currency = "USD");

private:
    bool isInitialized = false;
};

}  // namespace services
