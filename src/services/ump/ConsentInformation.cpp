/*
 * Passes each question and request straight to the wrapper, so two calls in a row can give
 * different answers. Only the update prepares something first: it turns its parameters into JSON
 * text, which the wrapper sends on as the single argument.
 */
#include "services/ump/ConsentInformation.h"

#include "services/ump/ConsentRequestParameters.h"
#include "services/ump/UMP.h"

namespace services::ump {

std::string ConsentInformation::getConsentStatus() const {
    return wrapper_._getConsentStatus();
}

std::string ConsentInformation::getPrivacyOptionsRequirementStatus() const {
    return wrapper_._getPrivacyOptionsRequirementStatus();
}

bool ConsentInformation::canRequestAds() const {
    return wrapper_._canRequestAds();
}

bool ConsentInformation::isConsentFormAvailable() const {
    return wrapper_._isConsentFormAvailable();
}

void ConsentInformation::requestConsentInfoUpdate(const ConsentRequestParameters& params) const {
    wrapper_._requestConsentInfoUpdate(params.toJson());
}

void ConsentInformation::reset() const {
    wrapper_._reset();
}

}  // namespace services::ump
