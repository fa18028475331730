#pragma once

#include "services/ump/ConsentDebugSettings.h"

namespace services::ump {

/// The settings of an update of the consent information.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId;
    std::optional<ConsentDebugSettings> consentDebugSettings;

    /// As the native side takes them: compact, and without what is not set.
    std::string toJson() const;
};

class ConsentRequestParametersBuilder {
public:
    ConsentRequestParametersBuilder& setTagForUnderAgeOfConsent(bool isUnderAge) {
        parameters_.tagForUnderAgeOfConsent = isUnderAge;
        return *this;
    }
    ConsentRequestParametersBuilder& setAdMobAppId(std::string id) {
        parameters_.adMobAppId = std::move(id);
        return *this;
    }
    ConsentRequestParametersBuilder& setConsentDebugSettings(ConsentDebugSettings settings) {
        parameters_.consentDebugSettings = std::move(settings);
        return *this;
    }
    ConsentRequestParameters build() const { return parameters_; }

private:
    ConsentRequestParameters parameters_;
};

}  // namespace services::ump
