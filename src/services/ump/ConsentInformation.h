#pragma once

#include <string>

namespace services::ump {

class UMP;
struct ConsentRequestParameters;

/// What is known of the player's consent. It holds nothing itself: every answer is fresh from the wrapper.
class ConsentInformation {
public:
    explicit ConsentInformation(UMP& wrapper) : wrapper_(wrapper) {}

    std::string getConsentStatus() const;
    std::string getPrivacyOptionsRequirementStatus() const;
    bool canRequestAds() const;
    bool isConsentFormAvailable() const;

    /// A `ConsentInformationEvent` follows.
    void requestConsentInfoUpdate(const ConsentRequestParameters& params) const;
    void reset() const;

private:
    UMP& wrapper_;
};

}  // namespace services::ump
