#pragma once

#include <string>

/// Turns what a player has earned the app so far, in US dollars, into the values that iOS reports to ad networks.
namespace services::MyTenjinConversionMap {

/// The revenue models. Any other text counts as AD_ONLY.
inline constexpr const char* AD_ONLY = "AD_ONLY";
inline constexpr const char* AD_IAP = "AD_IAP";

struct Values {
    int fine = 0;                ///< 0 to 63
    std::string coarse = "low";  ///< "low", "medium" or "high"

    bool operator==(const Values&) const = default;
};

Values lookUp(double lifetimeValue, std::string_view adType);

}  // namespace services::MyTenjinConversionMap
