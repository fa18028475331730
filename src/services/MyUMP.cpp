/*
 * Runs two event-driven flows on the consent service: updating the consent information and showing
 * the consent form. A flow stores its callback, connects a handler to the service's event and only
 * then starts the native call; the handler that ends it cancels the subscription before calling
 * back. A network failure keeps the update flow open, with subscription and callback in place,
 * while a timer sends the same parameters again. The status queries bypass these flows and read
 * `information_` directly.
 */
#include "services/MyUMP.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "services/ump/Codes.h"
#include "shell/Main.h"
#include "tarnkit/utility/Device.h"

namespace services {

namespace {

constexpr int RETRY_UNIT_MS = 500;
constexpr int MAX_RETRY_DOUBLINGS = 6;

// The text to compare with depends on the platform: a request error's on iOS, a form error's
// elsewhere. A mismatch here would make a lost connection count as final, so that no retry
// follows.
bool isNetworkFailure(const ump::FormError& error) {
    return error.getErrorCode() ==
           (tarnkit::Device::isIos() ? ump::RequestErrorCode::NETWORK : ump::FormErrorCode::INTERNET_ERROR);
}

std::string describe(const ump::FormError& error) {
    return fmt::format("code: {}, message: {}, original code: {}", error.getErrorCode(), error.getMessage(),
                       error.getOriginalErrorCode());
}

}  // namespace

MyUMP::MyUMP(bool enableDebugLog, tarnkit::IFLogger* logger)
    : SystemBaseClass("MyUMP", enableDebugLog, logger), service(main->platform.extensions) {
    logInfo("Extension version: " + service.VERSION());
}

// The ids are static and would outlive this object, so they are cleared here for the next one.
MyUMP::~MyUMP() {
    _testDeviceIds.reset();
}

void MyUMP::setTestDeviceIds(std::vector<std::string> hashIds) {
    _testDeviceIds = std::move(hashIds);
}

std::string MyUMP::consentStatus() const {
    return information_.getConsentStatus();
}

bool MyUMP::isConsentObtained() const {
    const std::string status = settledStatus("isConsentObtained");
    return status != ump::ConsentStatus::UNKNOWN && status != ump::ConsentStatus::REQUIRED;
}

bool MyUMP::isConsentRequired() const {
    return settledStatus("isConsentRequired") == ump::ConsentStatus::REQUIRED;
}

bool MyUMP::isPrivacyOptionsRequired() const {
    return information_.getPrivacyOptionsRequirementStatus() == ump::PrivacyOptionsRequirementStatus::REQUIRED;
}

bool MyUMP::canRequestAds() const {
    return information_.canRequestAds();
}

// An unknown status makes both isConsentObtained() and isConsentRequired() false, so neither may
// be read as the opposite of the other.
std::string MyUMP::settledStatus(std::string_view asker) const {
    std::string status = consentStatus();
    if (status == ump::ConsentStatus::UNKNOWN) {
        logWarning(fmt::format("{}() @ The consent status is unknown; set-up may not have finished.", asker));
    }
    return status;
}

void MyUMP::requestConsentInfoUpdate(std::function<void(bool)> callback) {
    _setupCompletionCallback = std::move(callback);
    _requestParams = makeRequestParams();
    update_ = service.consentInfoUpdated.connect([this](const auto& event) { onUpdateEnded(event); });
    sendUpdate();
}

// Runs once per request, not per retry, because the reset would otherwise wipe the status at every
// attempt. An empty id list still counts as set and gives a debug request without devices.
ump::ConsentRequestParameters MyUMP::makeRequestParams() {
    if (!_testDeviceIds) return {};
    resetConsentStatus();
    ump::ConsentDebugSettingsBuilder debug;
    debug.setDebugGeography(ump::DebugGeography::EEA);
    for (const std::string& id : *_testDeviceIds)
        debug.addTestDeviceHashedId(id);
    return ump::ConsentRequestParametersBuilder().setConsentDebugSettings(debug.build()).build();
}

// Cancelling the timer first keeps a new request from being followed by the waiting retry of an
// earlier one. After dispose() there are no parameters, so nothing is sent.
void MyUMP::sendUpdate() {
    _retryTimer.cancel();
    if (_requestParams) information_.requestConsentInfoUpdate(*_requestParams);
}

void MyUMP::onUpdateEnded(const ump::ConsentInformationEvent& event) {
    if (event.error) {
        logError("onUpdateEnded() @ " + describe(*event.error));
        // Returning here skips the callback and leaves `update_` connected, so that the retry's
        // result arrives at this same handler.
        if (isNetworkFailure(*event.error)) return scheduleRetry();
    } else {
        logConsentState();
    }
    // Cancelled before the callback, which may itself request an update; the other order would
    // cancel that new subscription.
    update_.cancel();
    callOnce(_setupCompletionCallback, !event.error);
}

void MyUMP::scheduleRetry() {
    if (isDisposed) return;
    // The count rises before the shift, so the first wait is 500 << 1 = 1000 ms, the second 2000
    // ms, and from the sixth on it stays at 500 << 6 = 32000 ms.
    const int delayMs = RETRY_UNIT_MS << std::min(++_retryCount, MAX_RETRY_DOUBLINGS);
    logInfo(fmt::format("scheduleRetry() @ Retry {} in {} ms.", _retryCount, delayMs));
    _retryTimer = main->runtime.setTimeout(delayMs, [this] { sendUpdate(); });
}

void MyUMP::showConsentForm(Callback callback) {
    _formDismissedCallback = std::move(callback);
    formLoad_ = service.consentFormLoaded.connect([this](const auto& event) { onFormLoaded(event); });
    service.loadConsentForm();
}

void MyUMP::onFormLoaded(const ump::ConsentFormLoadEvent& event) {
    formLoad_.cancel();
    if (event.consentForm && information_.isConsentFormAvailable()) {
        // The dismissal handler must be connected before the form is shown, or an early dismissal
        // could go unheard.
        awaitDismissal();
        return event.consentForm->show();
    }
    logError("onFormLoaded() @ " + (event.error ? describe(*event.error) : "No consent form is available."));
    callOnce(_formDismissedCallback);
}

void MyUMP::loadAndShowConsentFormIfRequired(Callback callback) {
    _formDismissedCallback = std::move(callback);
    awaitDismissal();
    service.loadAndShowConsentFormIfRequired();
}

// The last step of both ways to show a form. An error and a normal dismissal lead to the same
// callback, which carries no result, so the caller has to query the consent state afterwards.
void MyUMP::awaitDismissal() {
    dismissal_ = service.consentFormDismissed.connect([this](const ump::ConsentFormEvent& event) {
        if (event.error) {
            logError("awaitDismissal() @ " + describe(*event.error));
        } else {
            logDebug("awaitDismissal() @ The form was dismissed.");
        }
        logConsentState();
        dismissal_.cancel();
        callOnce(_formDismissedCallback);
    });
}

void MyUMP::resetConsentStatus() {
    information_.reset();
}

void MyUMP::logConsentState() const {
    if (!isEnabledDebugLog) return;
    logDebug(fmt::format("status: {}, privacy options: {}, can request ads: {}, form available: {}", consentStatus(),
                         information_.getPrivacyOptionsRequirementStatus(), canRequestAds(),
                         information_.isConsentFormAvailable()));
}

void MyUMP::dispose() {
    _requestParams.reset();
    SystemBaseClass::dispose();
}

}  // namespace services
