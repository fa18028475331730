#pragma once

#include <optional>

#include "engine/Subscription.h"
#include "platform/Subscription.h"
#include "services/Callback.h"
#include "shell/SystemBaseClass.h"

namespace platform {
class AdvertisingId;
}

namespace services {

/// The permission to track, and the advertising identifier. The identifier is personal data and is never logged.
class MyIDFA final : public shell::SystemBaseClass {
public:
    explicit MyIDFA(bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);

    /// That of the last fetch; nothing before one has ended, and after one that failed.
    const std::optional<std::string>& idfa() const { return _idfa; }
    bool hasIDFA() const { return _idfa.has_value(); }
    /// Neither empty nor all zeros.
    bool hasValidIDFA() const;

    std::string_view authorisationStatus() const;
    bool hasAuthorisation() const;
    bool isAuthorisationRequired() const;

    /// Calls back when the player has answered, or at once when there is nothing to ask.
    void requestAuthorisation(Callback callback);
    /// Calls back with or without an identifier. A fetch that is still open loses its callback.
    void getIDFA(Callback callback);

private:
    void endFetch(std::optional<std::string> identifier);

    platform::AdvertisingId& extension_;
    std::optional<std::string> _idfa;
    engine::Subscription _dummyGetIDFATimer;
    Callback _authorisationCallback;
    Callback _idfaCallback;
    platform::Subscription authorisationChange_;
    platform::Subscription authorisationReply_;
    platform::Subscription fetched_;
    platform::Subscription fetchFailed_;
};

}  // namespace services
