/*
 * Plays the consent extension around one value, `status`. An update sets it from
 * `requiresConsent`, the answer to the form changes it, and the query functions read it. Results
 * of longer steps go out as events, so the app hears of them at a later poll.
 */
#include "standin/phone/ConsentSide.h"

#include <nlohmann/json.hpp>

namespace standin {

namespace {

constexpr int FORM_AVAILABLE = 1;
constexpr int IOS_NETWORK_ERROR = 3;
constexpr int ANDROID_NETWORK_ERROR = 2;

std::string named(const char* function) {
    return std::string("jp.kestrune.UMP.") + function;
}

}  // namespace

ConsentSide::ConsentSide(EventQueue& events, bool isAndroid) : NativeSide(events), form(events), isAndroid_(isAndroid) {
    answer(named("GetDebugGeography"), 0);
    answer(named("IsTestDevice"), false);
    answer(named("IsConsentFormAvailable"), true);
    answer(named("GetFormStatus"), FORM_AVAILABLE);
    // One phone answers with text and the other with a number, so a common type must be named.
    answer(named("GetPrivacyOptionsRequirementStatus"), isAndroid ? platform::NativeValue("NOT_REQUIRED") : 1);
    // Read at the time of each call, unlike the fixed answers above, so it follows every change of
    // `status`.
    on(named("GetConsentStatus"), [this](const auto&) { return statusNumber(); });
    on(named("CanRequestAds"),
       [this](const auto&) { return status == Status::NOT_REQUIRED || status == Status::OBTAINED; });

    react(named("RequestConsentInfoUpdate"), [this] { update(); });
    react(named("Reset"), [this] { status = Status::UNKNOWN; });
    react(named("LoadConsentForm"), [this] { send("consent_form_load_success"); });
    react(named("Show"), [this] { showForm(); });
    react(named("ShowPrivacyOptionsForm"), [this] { showForm(); });
    // When no form is needed the dismissal is still sent, so the caller gets the same ending
    // either way.
    react(named("LoadAndShowConsentFormIfRequired"),
          [this] { status == Status::REQUIRED ? showForm() : send("consent_form_dismissed"); });
}

// On Android REQUIRED goes out as 2 and NOT_REQUIRED as 1, otherwise as 1 and 2. UNKNOWN is 0 and
// OBTAINED 3 on both.
int ConsentSide::statusNumber() const {
    // The two phones have these two the other way round.
    if (isAndroid_ && status == Status::REQUIRED) return static_cast<int>(Status::NOT_REQUIRED);
    if (isAndroid_ && status == Status::NOT_REQUIRED) return static_cast<int>(Status::REQUIRED);
    return static_cast<int>(status);
}

void ConsentSide::update() {
    // A failed update leaves `status` as it was, so consent obtained earlier still counts.
    if (offline) {
        const nlohmann::json failure{{"error_code", isAndroid_ ? ANDROID_NETWORK_ERROR : IOS_NETWORK_ERROR},
                                     {"message", "The device is offline."}};
        return send("consent_info_update_failure", failure.dump());
    }
    // Consent already given survives an update; anything else is worked out afresh.
    if (status != Status::OBTAINED) status = requiresConsent ? Status::REQUIRED : Status::NOT_REQUIRED;
    send("consent_info_update_success");
}

void ConsentSide::showForm() {
    // The answer arrives in one poll and sets `status`; the dismissal sent from there arrives in
    // the next. Whoever handles it already sees the new status.
    form.open([this](bool yes) {
        status = yes ? Status::OBTAINED : Status::REQUIRED;
        send("consent_form_dismissed");
    });
}

}  // namespace standin
