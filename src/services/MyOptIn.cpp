/*
 * Runs the undecided permission dialogs one after another from a queue of member function
 * pointers, then the completion. The queue is built when the consent information arrives or at
 * `call()`, whichever is first, and a filled queue waits for `call()`. Each step ends in
 * `endStep`, which lets `advance` start the next.
 */
#include "services/MyOptIn.h"

#include <fmt/core.h>

#include "services/MyIDFA.h"
#include "services/MyPushNotifications.h"
#include "services/MyUMP.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Device.h"

namespace services {

MyOptIn::MyOptIn(Callback completionCallback, bool enableDebugLog, tarnkit::IFLogger* logger)
    : SystemBaseClass("MyOptIn", enableDebugLog, logger),
      push_(*main->mainShori->pushNotification),
      idfa_(*main->mainShori->idfa),
      ump_(*main->mainShori->ump),
      _completionCallback(std::move(completionCallback)) {
    if (tarnkit::Device::isWindows()) {
        onConsentInfoUpdated(true);
    } else {
        ump_.requestConsentInfoUpdate([this](bool success) { onConsentInfoUpdated(success); });
    }
}

void MyOptIn::call() {
    if (!_isAlreadySetupRequiredOptIn) buildChain();
    if (_isAlreadyCalledOptInFlow || _optInCompleted) return;
    _isAlreadyCalledOptInFlow = true;
    _canCallNextOptIn = true;
    advance();
}

void MyOptIn::onActivate() {
    SystemBaseClass::onActivate();
    // The parked step is cleared before it runs, so a second activation does not start it again.
    if (const Step parked = std::exchange(_waitingOptIn, nullptr)) (this->*parked)();
}

bool MyOptIn::isRequiredOptInPush() const {
    return push_.isAuthorisationRequired();
}

bool MyOptIn::hasAuthorisationPush() const {
    return push_.hasAuthorisation();
}

bool MyOptIn::isRequiredOptInIDFA() const {
    return idfa_.isAuthorisationRequired();
}

bool MyOptIn::hasAuthorisationIDFA() const {
    return idfa_.hasAuthorisation();
}

bool MyOptIn::isRequiredOptInUMP() const {
    return ump_.isConsentRequired();
}

void MyOptIn::onConsentInfoUpdated(bool success) {
    logInfo(fmt::format("onConsentInfoUpdated() @ success: {}", success));
    // Once the flow has begun the queue is left alone, and late consent information just runs the
    // completion again.
    if (_isAlreadyCalledOptInFlow) {
        _completionCallback();
    } else {
        buildChain();
    }
}

void MyOptIn::buildChain() {
    logInfo(fmt::format("buildChain() @ push: {}, tracking: {}, consent: {}", push_.authorisationStatus(),
                        idfa_.authorisationStatus(), ump_.consentStatus()));
    // Holds `advance` back while the queue is being filled. Without it, an identifier delivered at
    // once would find the queue empty and run the completion too early.
    _blockNextOptIn = true;
    if (hasAuthorisationPush()) push_.register_();
    if (!isRequiredOptInIDFA()) idfa_.getIDFA([this] { advance(); });

    // The consent step reads the tracking answer, so tracking must be queued before it.
    if (isRequiredOptInPush()) _optInChain.push_back(&MyOptIn::optInPush);
    if (isRequiredOptInIDFA()) _optInChain.push_back(&MyOptIn::optInIDFA);
    if (isRequiredOptInUMP()) _optInChain.push_back(&MyOptIn::optInUMP);

    _isAlreadySetupRequiredOptIn = true;
    _blockNextOptIn = false;
    // With nothing to ask, the flow completes right here without waiting for `call()`.
    _canCallNextOptIn = _optInChain.empty();
    advance();
}

void MyOptIn::advance() {
    if (_blockNextOptIn || !_canCallNextOptIn || isInStep_) return;
    if (_optInChain.empty()) {
        // `optInCompleted()` still answers false while the completion runs for the first time.
        _completionCallback();
        _optInCompleted = true;
        return;
    }
    // The step leaves the queue and is marked as open before it runs, because `optInUMP` may end
    // at once and re-enter `advance`.
    const Step step = _optInChain.front();
    _optInChain.pop_front();
    isInStep_ = true;
    if (isActive) {
        (this->*step)();
    } else {
        _waitingOptIn = step;
    }
}

void MyOptIn::endStep() {
    isInStep_ = false;
    advance();
}

void MyOptIn::optInPush() {
    push_.requestAuthorisation([this] {
        // The next step starts first, so it does not wait for the registration.
        endStep();
        push_.register_();
    });
}

void MyOptIn::optInIDFA() {
    idfa_.requestAuthorisation([this] { idfa_.getIDFA([this] { endStep(); }); });
}

void MyOptIn::optInUMP() {
    // Checked again because the tracking answer may have come since the queue was built; a refusal
    // skips the form.
    if (!hasAuthorisationIDFA() || !isRequiredOptInUMP()) return endStep();
    ump_.showConsentForm([this] { endStep(); });
}

}  // namespace services
