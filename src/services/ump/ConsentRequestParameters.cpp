/*
 * Writes the parameters as JSON text without line breaks, with the keys in the order in which they
 * are added.
 */
#include "services/ump/ConsentRequestParameters.h"

#include <nlohmann/json.hpp>

namespace services::ump {

std::string ConsentRequestParameters::toJson() const {
    nlohmann::ordered_json json{{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}};
    if (adMobAppId) json["adMobAppId"] = *adMobAppId;
    if (consentDebugSettings) {
        // Binds by position, so the order of the members in `ConsentDebugSettings` matters here.
        const auto& [ids, geography] = *consentDebugSettings;
        // Settings that are given but empty still leave an empty object.
        auto& debug = json["consentDebugSettings"] = nlohmann::ordered_json::object();
        if (!ids.empty()) debug["testDeviceHashedIds"] = ids;
        if (geography) debug["debugGeography"] = *geography;
    }
    return json.dump();
}

}  // namespace services::ump
