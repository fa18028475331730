/*
 * Holds the platform's notification service by reference for its derived classes, records at
 * construction whether the platform supports it, and puts that flag before the calls for the
 * device settings.
 */
#include "services/NotificationBase.h"

#include <fmt/core.h>

namespace services {

namespace {

/// In the order of `NotificationEvent::Kind`.
constexpr std::string_view KIND_NAMES[] = {"notification", "selected", "action", "group selected"};

}  // namespace

NotificationBase::NotificationBase(std::string logName, platform::NotificationService& service, bool enableDebugLog,
                                   tarnkit::IFLogger* logger)
    : SystemBaseClass(std::move(logName), enableDebugLog, logger), service_(service) {
    logInfo("Extension version: " + service_.version());
    isSupportedPlatform = service_.isSupported();
}

// On an unsupported platform the flag decides alone and the service is not asked.
bool NotificationBase::canOpenDeviceSettings() const {
    return isSupportedPlatform && service_.canOpenDeviceSettings();
}

void NotificationBase::openDeviceSettings() {
    if (!isSupportedPlatform) return logInfo("openDeviceSettings() @ この端末はサポートされていません。");
    if (!service_.canOpenDeviceSettings()) return logInfo("openDeviceSettings() @ サポートされていない機能です。");
    service_.openDeviceSettings();
}

// The event's kind is used as an index into KIND_NAMES, so a kind added to the enum needs a name
// at the same position. The summary is logged at info level, the payloads one by one at debug
// level.
void NotificationBase::logNotification(const platform::NotificationEvent& event) const {
    logInfo(fmt::format("notificationHandler() @ {} {}, state: {}, started the app: {}",
                        KIND_NAMES[static_cast<int>(event.kind)], event.id, event.applicationState, event.startedApp));
    for (const std::string& payload : event.payloads)
        logDebug("notificationHandler() @ Payload: " + payload);
}

}  // namespace services
