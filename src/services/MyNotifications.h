#pragma once

#include "services/NotificationBase.h"

namespace platform {
class LocalNotifications;
}

namespace services {

/// Notifications that appear after a delay. It is off until `initialize`, which this app never calls.
class MyNotifications final : public NotificationBase {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "app_channel";

    explicit MyNotifications(bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);

    void initialize(bool notificationsWhenActive = false);
    bool useNotification() const { return _useNotification; }
    bool notificationsWhenActive() const { return _notificationsWhenActive; }
    bool hasAuthorisation() const;

    /// Whatever stands in the way is logged as a warning.
    void reserveNotification(const std::string& title, const std::string& message, int delaySec,
                             const std::string& channelId = DEFAULT_CHANNEL_ID);
    void cancelReservedNotifications();

    void dispose() override;

private:
    void notificationHandler(const platform::NotificationEvent& event);

    platform::LocalNotifications& extension_;
    /// Never true on an unsupported device.
    bool _useNotification = false;
    bool _notificationsWhenActive = false;
    platform::Subscription authorisationChange_;
    platform::Subscription notifications_;
};

}  // namespace services
