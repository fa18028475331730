#pragma once

#include "platform/phone/NotificationService.h"

namespace platform {

/// Notifications that a server sends to the device through the cloud-messaging service.
class PushNotifications : public NotificationService {
public:
    struct Action {
        std::string identifier;
        std::string title;
    };

    struct Category {
        std::string identifier;
        std::vector<Action> actions;
    };

    struct Description {
        std::string serviceType;
        bool sandboxMode = false;
        bool notificationsWhenActive = false;
        std::vector<Category> categories;
        std::vector<NotificationChannel> channels;
    };

    struct RegistrationEvent {
        enum class Kind { TOKEN_CHANGED, REGISTERING, SUCCEEDED, FAILED, ERROR, UNREGISTERED };

        Kind kind = Kind::REGISTERING;
        std::string token;  ///< With TOKEN_CHANGED and SUCCEEDED.
        int errorCode = 0;
        std::string errorData;
    };

    /// Comes before everything else.
    virtual void setUp(const Description& description) = 0;
    /// Asks the player; `authorisationChanged` answers.
    virtual void requestAuthorisation() = 0;
    /// Ends with one SUCCEEDED or one FAILED.
    virtual void registerDevice() = 0;

    Signal<const RegistrationEvent&> registration;
};

}  // namespace platform
