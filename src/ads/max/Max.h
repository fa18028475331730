#pragma once

#include "ads/max/MaxEvent.h"
#include "platform/NativeExtensions.h"

namespace engine {
class Runtime;
}

namespace ads {

/// Where a banner goes. The desktop's stub knows only the three centred ones.
namespace MaxAdViewPosition {
inline constexpr const char* TOP_LEFT = "top_left";
inline constexpr const char* TOP_CENTER = "top_center";
inline constexpr const char* TOP_RIGHT = "top_right";
inline constexpr const char* CENTER_LEFT = "center_left";
inline constexpr const char* CENTERED = "centered";
inline constexpr const char* CENTER_RIGHT = "center_right";
inline constexpr const char* BOTTOM_LEFT = "bottom_left";
inline constexpr const char* BOTTOM_CENTER = "bottom_center";
inline constexpr const char* BOTTOM_RIGHT = "bottom_right";
}  // namespace MaxAdViewPosition

/// The gate to the mediation SDK: each operation is one native function. Before `setup` they do nothing and queries
/// answer false. A phone sends its events later; the desktop's stub sends most of them inside the call.
class Max {
public:
    using Text = const std::string&;

    static constexpr const char* EXTENSION_ID = "jp.kestrune.Max";
    static constexpr const char* CLASS_NAME = "Max";

    explicit Max(platform::NativeExtensions& extensions);

    static bool isSupported();
    /// "ERROR" when it cannot be read.
    std::string extensionVersion() const { return extensions_.version(EXTENSION_ID).value_or("ERROR"); }
    /// Opens the channel, or off a phone the stub, once. Throws `std::runtime_error` when there is no extension.
    /// The two numbers are the stub's: how long its rewarded video takes to load, and the scale of its views.
    void setup(engine::Runtime& runtime, double stubRVDelaySec = 5, double stubAdScale = 2);
    /// Closes the channel; all is then as before `setup`.
    void dispose();
    bool isUseStub() const { return isUseStub_; }

    void initializeSdk(bool enableVerboseLogging = false) { call("InitializeSdk", {enableVerboseLogging}); }
    bool isInitializedSdk() { return call("IsInitializedSdk"); }
    void setHasUserConsent(bool consents) { call("SetHasUserConsent", {consents}); }
    void setIsAgeRestrictedUser(bool restricted) { call("SetIsAgeRestrictedUser", {restricted}); }
    void setDoNotSell(bool doNotSell) { call("SetDoNotSell", {doNotSell}); }
    void setConsentFlowSettings(bool showFlow, Text privacyPolicyUrl, Text termsOfServiceUrl = "") {
        call("SetConsentFlowSettings", {showFlow, privacyPolicyUrl, termsOfServiceUrl});
    }
    void setDebugUserGeographyGDPR() { call("SetDebugUserGeographyGDPR"); }
    bool isMuted() { return call("IsMuted"); }
    void setMute(bool enable) { call("SetMute", {enable}); }
    void showMediationDebugger() { call("ShowMediationDebugger"); }
    void setCreativeDebuggerEnabled(bool enable) { call("SetCreativeDebuggerEnabled", {enable}); }

    void initInterstitialAd(Text adUnitID) { call("InitInterstitialAd", {adUnitID}); }
    bool isReadyInterstitialAd() { return call("IsReadyInterstitialAd"); }
    void loadInterstitialAd() { call("LoadInterstitialAd"); }
    bool showInterstitialAd() { return call("ShowInterstitialAd"); }

    void initRewardedAd(Text adUnitID) { call("InitRewardedAd", {adUnitID}); }
    bool isReadyRewardedAd() { return call("IsReadyRewardedAd"); }
    void loadRewardedAd() { call("LoadRewardedAd"); }
    bool showRewardedAd() { return call("ShowRewardedAd"); }

    void createBanner(Text adUnitId, Text position) { call("CreateBanner", {adUnitId, position}); }
    void showBanner(Text adUnitId) { call("ShowBanner", {adUnitId}); }
    void hideBanner(Text adUnitId) { call("HideBanner", {adUnitId}); }
    void destroyBanner(Text adUnitId) { call("DestroyBanner", {adUnitId}); }

    void createMRec(Text adUnitId) { call("CreateMRec", {adUnitId}); }
    void updateMRecPosition(Text adUnitId, double pctWidth, int centerX, int centerY) {
        call("UpdateMRecPosition", {adUnitId, pctWidth, centerX, centerY});
    }
    void showMRec(Text adUnitId) { call("ShowMRec", {adUnitId}); }
    void hideMRec(Text adUnitId) { call("HideMRec", {adUnitId}); }
    void destroyMRec(Text adUnitId) { call("DestroyMRec", {adUnitId}); }

    platform::Signal<const MaxEvent&> events;

private:
    /// A function that answers nothing reads as false.
    bool call(const char* function, const platform::NativeArguments& arguments = {});

    platform::NativeExtensions& extensions_;
    std::unique_ptr<platform::NativeContext> context_;
    platform::Subscription status_;
    bool isUseStub_ = false;
};

}  // namespace ads
