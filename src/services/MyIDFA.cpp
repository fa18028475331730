#include "services/MyIDFA.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "platform/phone/AdvertisingId.h"
#include "shell/Main.h"
#include "tarnkit/utility/Device.h"

namespace services {

namespace {

using platform::Authorisation;

constexpr const char* DUMMY_IDFA = "dummy-idfa";
constexpr double DUMMY_DELAY_MS = 1000;

}  // namespace

MyIDFA::MyIDFA(bool enableDebugLog, tarnkit::IFLogger* logger)
    : SystemBaseClass("MyIDFA", enableDebugLog, logger), extension_(main->platform.advertisingId) {
    logInfo("Extension version: " + extension_.version());
    isSupportedPlatform = extension_.isSupported();
}

// Stricter than `hasIDFA()`, which is already true when the platform delivers an empty or all-zero
// identifier.
bool MyIDFA::hasValidIDFA() const {
    return _idfa && !_idfa->empty() && *_idfa != platform::AdvertisingId::ZEROS;
}

std::string_view MyIDFA::authorisationStatus() const {
    return toText(extension_.authorisationStatus());
}

bool MyIDFA::hasAuthorisation() const {
    return extension_.authorisationStatus() == Authorisation::AUTHORISED;
}

bool MyIDFA::isAuthorisationRequired() const {
    return extension_.authorisationStatus() == Authorisation::NOT_DETERMINED;
}

void MyIDFA::requestAuthorisation(Callback callback) {
    if (!isAuthorisationRequired()) {
        logInfo(fmt::format("requestAuthorisation() @ Skipped; the status is {}.", authorisationStatus()));
        return callOnce(callback);
    }
    _authorisationCallback = std::move(callback);
    // This subscription just logs the first change and then ends itself. The callback hangs on the
    // reply below, so a status change alone does not run it.
    authorisationChange_ = extension_.authorisationChanged.connect([this](Authorisation status) {
        logInfo(fmt::format("requestAuthorisation() @ The status changed to {}.", toText(status)));
        authorisationChange_.cancel();
    });
    authorisationReply_ = extension_.requestAuthorisation([this](Authorisation status) {
        logInfo(fmt::format("requestAuthorisation() @ The answer is {}.", toText(status)));
        callOnce(_authorisationCallback);
    });
}

void MyIDFA::getIDFA(Callback callback) {
    _idfaCallback = std::move(callback);
    // Windows does not touch the platform service: the dummy arrives after 1000 ms, so callers
    // still get their answer later and not inside this call.
    if (tarnkit::Device::isWindows()) {
        _dummyGetIDFATimer = main->runtime.setTimeout(DUMMY_DELAY_MS, [this] { endFetch(DUMMY_IDFA); });
        return;
    }
    // Both outcomes are connected before `fetch()`, so an answer that comes at once is not missed.
    fetched_ = extension_.fetched.connect([this](const std::string& identifier, bool isLimited) {
        logDebug(fmt::format("getIDFA() @ Ad tracking is limited: {}", isLimited));
        endFetch(identifier);
    });
    fetchFailed_ = extension_.fetchFailed.connect([this] {
        logError("getIDFA() @ The identifier could not be fetched.");
        endFetch(std::nullopt);
    });
    extension_.fetch();
}

// The order matters: the identifier is stored first so that the callback can read it, and the
// subscriptions are cancelled first because a callback that calls `getIDFA` again would otherwise
// lose its new ones.
void MyIDFA::endFetch(std::optional<std::string> identifier) {
    _idfa = std::move(identifier);
    logInfo(fmt::format("getIDFA() @ Has an identifier: {}", hasIDFA()));
    fetched_.cancel();
    fetchFailed_.cancel();
    callOnce(_idfaCallback);
}

}  // namespace services
