#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/ump/Codes.h"

namespace services::ump {

/// Makes test devices behave as if they were somewhere else.
struct ConsentDebugSettings {
    std::vector<std::string> testDeviceHashedIds;
    std::optional<int> debugGeography;
};

class ConsentDebugSettingsBuilder {
public:
    ConsentDebugSettingsBuilder& addTestDeviceHashedId(std::string id) {
        settings_.testDeviceHashedIds.push_back(std::move(id));
        return *this;
    }
    /// Takes one of `DebugGeography`; any other text changes nothing.
    ConsentDebugSettingsBuilder& setDebugGeography(std::string_view geography) {
        if (const auto number = DebugGeography::numberOf(geography)) settings_.debugGeography = number;
        return *this;
    }
    ConsentDebugSettings build() const { return settings_; }

private:
    ConsentDebugSettings settings_;
};

}  // namespace services::ump
