/*
 * Carries consent calls to a native channel or a stub, and turns the status events that come back
 * into typed signals. A question is answered by the value that `call` returns; a request is
 * answered through `onStatus`, which sorts the event by its code and leads to one of the three
 * public signals. Both need `context`, which is null when the channel did not open and after
 * `dispose`. Listeners belong on the signals before a request is made, because the answer can come
 * before the request returns.
 */
#include "services/ump/UMP.h"

#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "services/Extension.h"
#include "services/ump/Codes.h"
#include "services/ump/Log.h"
#include "services/ump/UMPStub.h"
#include "tarnkit/utility/Device.h"

namespace services::ump {

namespace {

using platform::valueOr;

constexpr const char* NO_CHANNEL = "Context is null.";

/// Nothing for a number with a fraction or beyond an int, which is no code of either phone.
std::optional<int> codeIn(const nlohmann::json& number) {
    constexpr std::int64_t LEAST = std::numeric_limits<int>::min();
    constexpr std::int64_t MOST = std::numeric_limits<int>::max();
    // The parser stores integers without a minus sign as unsigned, so ordinary codes take this
    // branch and negative ones the branch below. 3 gives 3, 4294967296 gives nothing, and so does
    // 2.0, which is stored as a fraction.
    if (number.is_number_unsigned()) {
        const auto code = number.get<std::uint64_t>();
        return code <= MOST ? std::optional(static_cast<int>(code)) : std::nullopt;
    }
    if (!number.is_number_integer()) return std::nullopt;
    const auto code = number.get<std::int64_t>();
    return code >= LEAST && code <= MOST ? std::optional(static_cast<int>(code)) : std::nullopt;
}

/// Nothing when `level` is not the JSON of a failure.
std::optional<FormError> readFailure(const std::string& level, std::string (*convert)(int)) {
    // Broken JSON, a missing key and a message that is not a string all throw a
    // `nlohmann::json::exception`, so they end at the same log line as a number that `codeIn`
    // refuses.
    try {
        const auto failure = nlohmann::json::parse(level);
        if (const auto number = codeIn(failure.at("error_code"))) {
            return FormError(*number, convert(*number), failure.at("message"));
        }
    } catch (const nlohmann::json::exception&) {
    }
    Log::w("readFailure() @ Unreadable failure => " + level);
    return std::nullopt;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

// `isUseStub` is declared before `context` and so is set first, which the choice of the channel
// relies on. The subscription holds `this`, which is why a wrapper cannot be copied.
UMP::UMP(platform::NativeExtensions& extensions)
    : extensions_(extensions),
      isUseStub(!isPhone()),
      context(isUseStub ? std::make_unique<UMPStub>() : extensions.open(EXTENSION_ID)) {
    // Only logs: on a desktop other than Windows the stub still answers.
    if (!isSupported()) Log::e("Unsupported platform.");
    if (!context) return;
    status_ = context->status.connect([this](const auto& code, const auto& level) { onStatus(code, level); });
}

bool UMP::isSupported() {
    return isPhone() || tarnkit::Device::isWindows();
}

std::string UMP::VERSION() const {
    return extensionVersion(extensions_, EXTENSION_ID, CLASS_NAME);
}

// The subscription goes first because the signal it listens to belongs to `context`. Afterwards
// the wrapper behaves as if the channel had never opened.
void UMP::dispose() {
    status_.cancel();
    context.reset();
}

// "Show" is sent as "jp.kestrune.UMP.Show".
platform::NativeValue UMP::call(const char* function, const platform::NativeArguments& arguments) {
    return context ? context->call(fmt::format("{}.{}", EXTENSION_ID, function), arguments) : platform::NativeValue();
}

std::string UMP::getDebugGeography() {
    return DebugGeography::convert(valueOr(call("GetDebugGeography"), 0));
}

bool UMP::isTestDevice() {
    return valueOr(call("IsTestDevice"), false);
}

// Without a channel the error event is emitted before this returns.
void UMP::loadConsentForm() {
    if (!context) return consentFormLoaded.emit(ConsentFormLoadEvent::createErrorEvent(NO_CHANNEL));
    call("LoadConsentForm");
}

void UMP::loadAndShowConsentFormIfRequired() {
    presentForm("LoadAndShowConsentFormIfRequired");
}

void UMP::showPrivacyOptionsForm() {
    presentForm("ShowPrivacyOptionsForm");
}

void UMP::presentForm(const char* function) {
    if (!context) return consentFormDismissed.emit(ConsentFormEvent::createErrorEvent(NO_CHANNEL));
    call(function);
}

void UMP::_show() {
    call("Show");
}

bool UMP::_canRequestAds() {
    return valueOr(call("CanRequestAds"), false);
}

std::string UMP::_getConsentStatus() {
    return ConsentStatus::convert(valueOr(call("GetConsentStatus"), 0));
}

// Without a channel the table is not asked, as an empty value is neither a number nor a name.
std::string UMP::_getPrivacyOptionsRequirementStatus() {
    if (!context) return PrivacyOptionsRequirementStatus::UNKNOWN;
    return PrivacyOptionsRequirementStatus::convert(call("GetPrivacyOptionsRequirementStatus"));
}

// iOS is asked for a form status, a number that goes through its table; the others, the stub
// included, answer with a plain bool.
bool UMP::_isConsentFormAvailable() {
    if (tarnkit::Device::isIos())
        return FormStatus::convert(valueOr(call("GetFormStatus"), 0)) == FormStatus::AVAILABLE;
    return valueOr(call("IsConsentFormAvailable"), false);
}

void UMP::_requestConsentInfoUpdate(const std::string& paramJson) {
    call("RequestConsentInfoUpdate", {paramJson});
}

void UMP::_reset() {
    call("Reset");
}

// Sorts by a part of the code only; the info and load handlers then compare the whole code, and
// drop one that is neither their success nor their failure.
void UMP::onStatus(const std::string& code, const std::string& level) {
    if (contains(code, "consent_info_")) return onInfoStatus(code, level);
    if (contains(code, "consent_form_load_")) return onLoadStatus(code, level);
    if (contains(code, UserMessagingPlatformEvent::CONSENT_FORM_DISMISSED)) return onDismissalStatus(level);
    if (!code.empty()) Log::w("onStatus() @ Unsupported event => " + code);
}

void UMP::onInfoStatus(const std::string& code, const std::string& level) {
    if (code == ConsentInformationEvent::SUCCESS) return consentInfoUpdated.emit({});
    if (code != ConsentInformationEvent::FAILURE) return;
    // The number does not tell which table it belongs to, so the kind of event and the platform
    // decide.
    const auto convert = tarnkit::Device::isIos() ? RequestErrorCode::convert : FormErrorCode::convert;
    if (const auto error = readFailure(level, convert)) consentInfoUpdated.emit({error});
}

void UMP::onLoadStatus(const std::string& code, const std::string& level) {
    if (code == ConsentFormLoadEvent::SUCCESS) return consentFormLoaded.emit({.consentForm = ConsentForm(*this)});
    if (code != ConsentFormLoadEvent::FAILURE) return;
    if (const auto error = readFailure(level, FormErrorCode::convert)) consentFormLoaded.emit({.error = error});
}

// Without a text the form was simply dismissed; any text is read as a failure. One that cannot be
// read is logged and emits nothing.
void UMP::onDismissalStatus(const std::string& level) {
    if (level.empty()) return consentFormDismissed.emit({});
    if (const auto error = readFailure(level, FormErrorCode::convert)) consentFormDismissed.emit({error});
}

}  // namespace services::ump
