/*
 * Answers calls from a fixed table, so that a desktop build runs through the same signals as a
 * phone. A row gives a value to return, a status to report, or neither match nor effect when the
 * function is not listed.
 */
#include "services/ump/UMPStub.h"

#include "services/ump/Events.h"

namespace services::ump {

namespace {

using UserMessagingPlatformEvent::CONSENT_FORM_DISMISSED;

// A row with a `statusCode` stands for a request, one without it for a question.
struct Answer {
    std::string_view function;
    platform::NativeValue result;
    const char* statusCode = nullptr;
};

/// In the numbers of iOS, by which every platform but Android is read.
const Answer ANSWERS[] = {
    {".GetDebugGeography", 0},  // disabled
    {".IsTestDevice", false},
    {".CanRequestAds", true},
    {".GetConsentStatus", 2},                    // not required
    {".GetPrivacyOptionsRequirementStatus", 1},  // not required
    {".IsConsentFormAvailable", true},
    {".RequestConsentInfoUpdate", {}, ConsentInformationEvent::SUCCESS},
    {".LoadConsentForm", {}, ConsentFormLoadEvent::SUCCESS},
    {".Show", {}, CONSENT_FORM_DISMISSED},
    {".LoadAndShowConsentFormIfRequired", {}, CONSENT_FORM_DISMISSED},
    {".ShowPrivacyOptionsForm", {}, CONSENT_FORM_DISMISSED},
};

}  // namespace

platform::NativeValue UMPStub::call(const std::string& function, const platform::NativeArguments&) {
    for (const Answer& answer : ANSWERS) {
        // The leading dot in the table makes the whole function name count: ".Show" fits
        // "jp.kestrune.UMP.Show", but no longer name that merely ends in "Show".
        if (!function.ends_with(answer.function)) continue;
        // Listeners run here, before the caller has its result.
        if (answer.statusCode) status.emit(answer.statusCode, "");
        return answer.result;
    }
    return {};
}

}  // namespace services::ump
