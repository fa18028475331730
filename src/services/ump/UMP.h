#pragma once

#include "platform/NativeExtensions.h"
#include "services/ump/ConsentInformation.h"
#include "services/ump/Events.h"

namespace services::ump {

/// The wrapper of the consent extension: it turns native numbers into texts and status events into typed ones.
/// Off the phones a stub answers. On a phone whose channel does not open, questions get neutral answers, a request
/// for a form fails at once, and an update is never answered.
class UMP {
public:
    static constexpr const char* EXTENSION_ID = "jp.kestrune.UMP";
    static constexpr const char* CLASS_NAME = "UMP";

    explicit UMP(platform::NativeExtensions& extensions);
    UMP(const UMP&) = delete;
    UMP& operator=(const UMP&) = delete;

    static bool isSupported();
    /// That of the extension, or "ERROR".
    std::string VERSION() const;
    /// Closes the channel.
    void dispose();

    ConsentInformation getConsentInformation() { return ConsentInformation(*this); }
    std::string getDebugGeography();
    bool isTestDevice();
    void loadConsentForm();
    void loadAndShowConsentFormIfRequired();
    void showPrivacyOptionsForm();

    // For `ConsentForm` and `ConsentInformation`.
    void _show();
    bool _canRequestAds();
    std::string _getConsentStatus();
    std::string _getPrivacyOptionsRequirementStatus();
    bool _isConsentFormAvailable();
    void _requestConsentInfoUpdate(const std::string& paramJson);
    void _reset();

    platform::Signal<const ConsentInformationEvent&> consentInfoUpdated;
    platform::Signal<const ConsentFormLoadEvent&> consentFormLoaded;
    platform::Signal<const ConsentFormEvent&> consentFormDismissed;

private:
    /// Gives nothing without a channel.
    platform::NativeValue call(const char* function, const platform::NativeArguments& arguments = {});
    void presentForm(const char* function);

    void onStatus(const std::string& code, const std::string& level);
    void onInfoStatus(const std::string& code, const std::string& level);
    void onLoadStatus(const std::string& code, const std::string& level);
    void onDismissalStatus(const std::string& level);

    platform::NativeExtensions& extensions_;
    const bool isUseStub;
    /// The channel, the stub, or null.
    std::unique_ptr<platform::NativeContext> context;
    platform::Subscription status_;
};

}  // namespace services::ump
