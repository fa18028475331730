/*
 * Schedules local notifications and records when one of them started the app. `initialize`
 * switches the service on through `_useNotification`, which the permission query, the reservation
 * and the cancelling test first. Platform events come in through a subscription to
 * `notificationHandler`, and `dispose` undoes the set-up.
 */
#include "services/MyNotifications.h"

#include <limits>

#include <fmt/core.h>

#include "platform/phone/LocalNotifications.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/Random.h"

namespace services {

MyNotifications::MyNotifications(bool enableDebugLog, tarnkit::IFLogger* logger)
    : NotificationBase("MyNotifications", shell::Main::getInstance()->platform.localNotifications, enableDebugLog,
                       logger),
      extension_(main->platform.localNotifications) {}

void MyNotifications::initialize(bool notificationsWhenActive) {
    if (!isSupportedPlatform) return logInfo("init() @ この端末はサポートされていません。");
    logInfo(fmt::format("init() @ notificationsWhenActive: {}", notificationsWhenActive));
    // Set after the support check, so an unsupported device stays off and the other methods turn
    // back at their first test.
    _useNotification = true;
    _notificationsWhenActive = notificationsWhenActive;
    // Both handlers are connected before `setUp`, so an event raised during the set-up is not
    // lost.
    authorisationChange_ = extension_.authorisationChanged.connect([this](platform::Authorisation status) {
        logInfo(fmt::format("init() @ The status changed to {}.", toText(status)));
    });
    notifications_ = extension_.notified.connect([this](const auto& event) { notificationHandler(event); });
    extension_.setUp(notificationsWhenActive, {{DEFAULT_CHANNEL_ID, "アプリからのお知らせ"}});
}

bool MyNotifications::hasAuthorisation() const {
    return _useNotification && extension_.hasAuthorisation();
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message, int delaySec,
                                          const std::string& channelId) {
    if (!_useNotification) return logWarning("reserveNotification() @ 通知機能が有効化されていません。");
    if (!extension_.isSupported()) return logWarning("reserveNotification() @ この端末はサポートされていません。");
    if (!hasAuthorisation()) return logWarning("reserveNotification() @ 通知が許可されていません。");
    logInfo(fmt::format("reserveNotification() @ title: {}, message: {}, delaySec: {}", title, message, delaySec));
    // The shortest delay accepted is 1 second; 0 or a negative value is refused, as is an empty
    // title or body.
    if (title.empty() || message.empty() || delaySec <= 0) {
        return logWarning("reserveNotification() @ パラメータに不備があります。");
    }
    // The random id is drawn as unsigned and then cast to a signed 32-bit number, so the upper
    // half of the range turns negative: 4294967295 becomes -1. The id is not kept here, so a
    // single reservation cannot be withdrawn later, and cancelling clears them all.
    extension_.schedule({
        .id = static_cast<std::int32_t>(tarnkit::Random::rangeUint(1, std::numeric_limits<std::uint32_t>::max())),
        .channelId = channelId,
        .icon = "ic_stat_qv_default",
        .alert = title,
        .title = title,
        .body = message,
        .delaySec = delaySec,
    });
}

void MyNotifications::cancelReservedNotifications() {
    if (!_useNotification) return logDebug("cancelReservedNotifications() @ The service is off.");
    extension_.cancelAll();
    if (tarnkit::Device::isAndroid()) extension_.setBadgeNumber(0);
}

void MyNotifications::notificationHandler(const platform::NotificationEvent& event) {
    using enum platform::NotificationEvent::Kind;
    logNotification(event);
    // Each event is logged, but the start is reported just when the event both started the app and
    // was received or selected. One selected while the app is already running goes no further.
    if (!event.startedApp || (event.kind != RECEIVED && event.kind != SELECTED)) return;
    logInfo("notificationHandler() @ 通知からアプリを起動した。");
    server::SysUtil::sendEvent("SYS_StartupFromNotification");
}

void MyNotifications::dispose() {
    if (isDisposed) return;
    // The handlers are cut off before the shutdown, so nothing it raises reaches this object.
    authorisationChange_.cancel();
    notifications_.cancel();
    // The exchange clears the flag and yields its old value, so a service that was not initialised
    // is not shut down.
    if (std::exchange(_useNotification, false)) extension_.shutDown();
    SystemBaseClass::dispose();
}

}  // namespace services
