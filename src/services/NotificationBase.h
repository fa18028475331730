#pragma once

#include "platform/phone/NotificationService.h"
#include "shell/SystemBaseClass.h"

namespace services {

/// What the push service and the local-notification service have in common.
class NotificationBase : public shell::SystemBaseClass {
public:
    bool isSupported() const { return isSupportedPlatform; }
    bool canOpenDeviceSettings() const;
    /// Shows the system's notification settings for the app; where that cannot be done, only logs.
    void openDeviceSettings();

protected:
    NotificationBase(std::string logName, platform::NotificationService& service, bool enableDebugLog,
                     tarnkit::IFLogger* logger);

    void logNotification(const platform::NotificationEvent& event) const;

private:
    platform::NotificationService& service_;
};

}  // namespace services
