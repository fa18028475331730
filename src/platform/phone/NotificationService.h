#pragma once

#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/phone/Authorisation.h"
#include "platform/phone/PhoneService.h"

namespace platform {

/// A kind of notification that the player can switch off by itself.
struct NotificationChannel {
    std::string id;
    std::string name;

    bool operator==(const NotificationChannel&) const = default;
};

/// A notification arrived, or the player did something with it.
struct NotificationEvent {
    enum class Kind { RECEIVED, SELECTED, ACTION, GROUP_SELECTED };

    Kind kind = Kind::RECEIVED;
    std::string applicationState;
    bool startedApp = false;
    /// That of the notification, the action or the group.
    std::string id;
    /// One for each notification concerned.
    std::vector<std::string> payloads;
};

/// What push and local notifications have in common.
class NotificationService : public PhoneService {
public:
    virtual Authorisation authorisationStatus() const = 0;
    bool hasAuthorisation() const { return authorisationStatus() == Authorisation::AUTHORISED; }

    virtual bool canOpenDeviceSettings() const = 0;
    /// Shows the system's notification settings for the app.
    virtual void openDeviceSettings() = 0;

    Signal<Authorisation> authorisationChanged;
    Signal<const NotificationEvent&> notified;
};

}  // namespace platform
