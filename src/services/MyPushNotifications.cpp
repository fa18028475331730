/*
 * Asks for the push permission, registers the device and hands its token to `tokenSender_`.
 * `initialized` gates the queries and requests, and two more flags keep registrations from
 * overlapping. Registration events go through `onRegistration`, where a success or a failure
 * closes the attempt in `endRegistration`.
 */
#include "services/MyPushNotifications.h"

#include <fmt/core.h>

#include "shell/Main.h"

namespace services {

using platform::Authorisation;

MyPushNotifications::MyPushNotifications(bool enableDebugLog, tarnkit::IFLogger* logger)
    : NotificationBase("MyPushNotifications", shell::Main::getInstance()->platform.push, enableDebugLog, logger),
      extension_(main->platform.push),
      tokenSender_(name, enableDebugLog, logger) {}

void MyPushNotifications::initialize(bool notificationsWhenActive, bool sandboxMode) {
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    // Connected before `setUp`, so a notification delivered during the set-up is still logged.
    notifications_ = extension_.notified.connect([this](const auto& event) { logNotification(event); });
    extension_.setUp({
        .serviceType = "fcm",
        .sandboxMode = sandboxMode,
        .notificationsWhenActive = notificationsWhenActive,
        .categories = {{.identifier = "NEWS", .actions = {{.identifier = "OPEN", .title = "開く"}}}},
        .channels = {{"news_channel", "新作のお知らせ"}, {"default_channel", "その他"}},
    });
    initialized = true;
}

std::string_view MyPushNotifications::authorisationStatus() const {
    // Before `initialize` this reads "unsupported" on a supported device too.
    return initialized ? toText(extension_.authorisationStatus()) : "unsupported";
}

bool MyPushNotifications::isAuthorisationRequired() const {
    return initialized && extension_.authorisationStatus() == Authorisation::NOT_DETERMINED;
}

bool MyPushNotifications::hasAuthorisation() const {
    return initialized && extension_.hasAuthorisation();
}

void MyPushNotifications::requestAuthorisation(Callback callback) {
    if (!isAuthorisationRequired()) {
        logInfo(fmt::format("requestAuthorisation() @ Skipped; the status is {}.", authorisationStatus()));
        return callOnce(callback);
    }
    _authCompletionCallback = std::move(callback);
    // The request itself returns nothing, so the answer is taken from the first status change. It
    // is connected before the request is made, and cancels itself so that later changes do not
    // count as answers.
    authorisationChange_ = extension_.authorisationChanged.connect([this](Authorisation status) {
        logInfo(fmt::format("requestAuthorisation() @ The answer is {}.", toText(status)));
        authorisationChange_.cancel();
        callOnce(_authCompletionCallback);
    });
    extension_.requestAuthorisation();
}

void MyPushNotifications::register_(Callback callback) {
    if (!initialized) logWarning("register() @ The service is not initialised.");
    // A caller that comes while a registration is running gets its callback at once, without the
    // result. After a failure both flags are false, so the next call tries again.
    if (!initialized || serviceRegistering || serviceRegistered) return callOnce(callback);

    // Set before `registerDevice()`, so a call to `register_` from within an event handler does
    // not start a second attempt.
    serviceRegistering = true;
    _registerCompletionCallback = std::move(callback);
    registration_ = extension_.registration.connect([this](const auto& event) { onRegistration(event); });
    extension_.registerDevice();
}

// Can be called repeatedly, because `register_` does nothing more while a registration is running
// or after one has succeeded.
void MyPushNotifications::checkAuthStatusUpdate() {
    if (hasAuthorisation()) register_();
}

void MyPushNotifications::onRegistration(const RegistrationEvent& event) {
    using enum RegistrationEvent::Kind;
    // `ERROR` and `UNREGISTERED` are logged and leave the attempt open; the flags and the callback
    // wait for `SUCCEEDED` or `FAILED`.
    switch (event.kind) {
        case TOKEN_CHANGED: return tokenSender_.check(event.token);
        case REGISTERING: return logInfo("register() @ Registering.");
        case SUCCEEDED:
        case FAILED: return endRegistration(event);
        case ERROR: return logProblem("Error", event);
        case UNREGISTERED: return logProblem("Unregistered", event);
    }
}

void MyPushNotifications::endRegistration(const RegistrationEvent& event) {
    registration_.cancel();
    // The flags are settled before the callback runs, so a callback that calls `register_` after a
    // failure starts a new attempt.
    serviceRegistering = false;
    serviceRegistered = event.kind == RegistrationEvent::Kind::SUCCEEDED;
    if (serviceRegistered) {
        tokenSender_.check(event.token);
    } else {
        logProblem("Failed", event);
    }
    callOnce(_registerCompletionCallback);
}

void MyPushNotifications::logProblem(std::string_view what, const RegistrationEvent& event) const {
    logError(fmt::format("register() @ {}. code: {}, data: {}", what, event.errorCode, event.errorData));
}

void MyPushNotifications::dispose() {
    if (isDisposed) return;
    // Cleared first, so that from here on the queries answer no.
    initialized = false;
    notifications_.cancel();
    authorisationChange_.cancel();
    registration_.cancel();
    tokenSender_.dispose();
    // Open requests are dropped: their callbacks are released without being run.
    _authCompletionCallback = nullptr;
    _registerCompletionCallback = nullptr;
    SystemBaseClass::dispose();
}

}  // namespace services
