#pragma once

#include <string>

namespace ads {

/// A status event of the ad extension.
struct MaxEvent {
    static constexpr const char* DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr const char* DID_LOAD = "didLoad";
    static constexpr const char* DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr const char* DID_DISPLAY = "didDisplay";
    static constexpr const char* DID_CLICK = "didClick";
    static constexpr const char* DID_HIDE = "didHide";
    static constexpr const char* DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr const char* DID_REWARD_USER = "didRewardUser";
    static constexpr const char* DID_AD_EXPANDED = "didAdExpanded";
    static constexpr const char* DID_AD_COLLAPSED = "didAdCollapsed";
    static constexpr const char* DID_PAY_REVENUE = "didPayRevenue";

    /// `level` is a list such as "AdUnitID:abc, Revenue:0.01"; what it lacks stays empty.
    static MaxEvent parse(std::string code, std::string_view level);

    /// In US dollars; 0 for anything but a finite decimal number.
    double revenue() const;

    std::string type;
    std::string adUnitID, adNetworkName, placement, creativeId, dspName, adFormat, revenueText, errorCode, errorMessage;
};

}  // namespace ads
