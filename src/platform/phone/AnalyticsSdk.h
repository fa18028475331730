#pragma once

#include <map>
#include <string>

#include "platform/NativeExtensions.h"
#include "platform/phone/PhoneService.h"

namespace platform {

/// An outside analytics service. The app's own events do not go through it.
class AnalyticsSdk : public PhoneService {
public:
    using Parameters = std::map<std::string, NativeValue>;

    /// Starts the SDK's default app; false when that fails.
    virtual bool start() = 0;
    /// The started app's options, for the log.
    virtual std::string options() const = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
