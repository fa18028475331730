#pragma once

#include "platform/phone/NotificationService.h"
#include "standin/phone/Scripted.h"

namespace standin {

/// The base of the stand-in for a `platform::NotificationService`.
template <class Service>
class ScriptedNotifications : public Scripted<Service> {
public:
    using Scripted<Service>::Scripted;

    platform::Authorisation authorisationStatus() const override { return status; }
    bool canOpenDeviceSettings() const override { return hasSettings; }
    void openDeviceSettings() override { ++timesSettingsOpened; }

    /// Sends `event` at the next poll.
    void notify(const platform::NotificationEvent& event) { this->post(this->notified, event); }

    platform::Authorisation status = platform::Authorisation::NOT_DETERMINED;
    bool hasSettings = true;
    int timesSettingsOpened = 0;
};

}  // namespace standin
