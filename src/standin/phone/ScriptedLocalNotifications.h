/*
 * Keeps in memory the channels, scheduled notifications and badge number that the app sets.
 */
#pragma once

#include "platform/phone/LocalNotifications.h"
#include "standin/phone/ScriptedNotifications.h"

namespace standin {

class ScriptedLocalNotifications final : public ScriptedNotifications<platform::LocalNotifications> {
public:
    using ScriptedNotifications::ScriptedNotifications;

    void setUp(bool /*notificationsWhenActive*/, const std::vector<platform::NotificationChannel>& given) override {
        channels = given;
    }
    // Leaves the scheduled notifications and the badge number as they are.
    void shutDown() override { channels.clear(); }
    // Appends without comparing, so scheduling the same notification twice leaves two entries
    // until `cancelAll`.
    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void cancelAll() override { scheduled.clear(); }
    void setBadgeNumber(int number) override { badgeNumber = number; }

    /// Empty unless it is set up.
    std::vector<platform::NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int badgeNumber = 0;
};

}  // namespace standin
