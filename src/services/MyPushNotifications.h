#pragma once

#include "platform/phone/PushNotifications.h"
#include "services/Callback.h"
#include "services/NotificationBase.h"
#include "services/PushTokenSender.h"

namespace services {

/// Asks for the permission to push, registers the device, and has its token sent to the server.
/// Notifications that arrive are only logged.
class MyPushNotifications final : public NotificationBase {
public:
    explicit MyPushNotifications(bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);

    /// Until this has run on a supported device, every question is answered no and every request ends at once.
    void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);

    std::string_view authorisationStatus() const;
    bool isAuthorisationRequired() const;
    bool hasAuthorisation() const;
    std::optional<std::string> fcmToken() const { return tokenSender_.sentToken(); }

    /// Calls back when the player has answered, or at once when there is nothing to ask.
    void requestAuthorisation(Callback callback);
    /// Calls back when the registration has ended, or at once when one is running or has succeeded.
    void register_(Callback callback = nullptr);
    /// Registers if the player has given the permission in the system's settings meanwhile.
    void checkAuthStatusUpdate();

    void dispose() override;

private:
    using RegistrationEvent = platform::PushNotifications::RegistrationEvent;

    void onRegistration(const RegistrationEvent& event);
    void endRegistration(const RegistrationEvent& event);
    void logProblem(std::string_view what, const RegistrationEvent& event) const;

    platform::PushNotifications& extension_;
    PushTokenSender tokenSender_;
    bool initialized = false;
    bool serviceRegistering = false;
    bool serviceRegistered = false;
    Callback _authCompletionCallback;
    Callback _registerCompletionCallback;
    platform::Subscription notifications_;
    platform::Subscription authorisationChange_;
    platform::Subscription registration_;
};

}  // namespace services
