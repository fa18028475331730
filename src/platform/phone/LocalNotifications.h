#pragma once

#include <cstdint>

#include "platform/phone/NotificationService.h"

namespace platform {

/// Notifications that the app leaves with the system, to appear later.
class LocalNotifications : public NotificationService {
public:
    struct Notification {
        std::int32_t id = 0;
        std::string channelId;
        std::string icon;
        std::string alert;
        std::string title;
        std::string body;
        int delaySec = 0;
    };

    /// Comes before everything else.
    virtual void setUp(bool notificationsWhenActive, const std::vector<NotificationChannel>& channels) = 0;
    /// Undoes `setUp`. What is scheduled stays so.
    virtual void shutDown() = 0;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

}  // namespace platform
