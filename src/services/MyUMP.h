#pragma once

#include <optional>
#include <vector>

#include "engine/Subscription.h"
#include "services/Callback.h"
#include "services/ump/ConsentRequestParameters.h"
#include "services/ump/UMP.h"
#include "shell/SystemBaseClass.h"

namespace services {

/// The player's consent to personalised ads. A request made while one of its kind is open replaces that one's callback.
class MyUMP final : public shell::SystemBaseClass {
public:
    explicit MyUMP(bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);
    ~MyUMP() override;

    /// Makes every update a debug request that starts afresh and places these devices in the EEA. It may be called
    /// before the app starts, and holds until the app ends.
    static void setTestDeviceIds(std::vector<std::string> hashIds = {});

    /// One of `ump::ConsentStatus`.
    std::string consentStatus() const;
    /// Also true where no consent is needed.
    bool isConsentObtained() const;
    bool isConsentRequired() const;
    bool isPrivacyOptionsRequired() const;
    bool canRequestAds() const;

    /// Tries again for as long as the network fails; any other failure calls back with false.
    void requestConsentInfoUpdate(std::function<void(bool success)> callback);
    /// Both call back when the form has gone or could not be shown.
    void showConsentForm(Callback callback);
    void loadAndShowConsentFormIfRequired(Callback callback);
    void resetConsentStatus();

    void dispose() override;

private:
    ump::ConsentRequestParameters makeRequestParams();
    void sendUpdate();
    void onUpdateEnded(const ump::ConsentInformationEvent& event);
    void scheduleRetry();
    void onFormLoaded(const ump::ConsentFormLoadEvent& event);
    void awaitDismissal();
    /// The status, with a warning while it is unknown.
    std::string settledStatus(std::string_view asker) const;
    void logConsentState() const;

    static inline std::optional<std::vector<std::string>> _testDeviceIds;

    ump::UMP service;
    const ump::ConsentInformation information_ = service.getConsentInformation();
    std::optional<ump::ConsentRequestParameters> _requestParams;
    int _retryCount = 0;
    engine::Subscription _retryTimer;
    std::function<void(bool)> _setupCompletionCallback;
    Callback _formDismissedCallback;
    platform::Subscription update_;
    platform::Subscription formLoad_;
    platform::Subscription dismissal_;
};

}  // namespace services
