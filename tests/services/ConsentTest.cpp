#include <fmt/core.h>

#include "services/Launch.h"
#include "services/MyOptIn.h"
#include "services/MyUMP.h"

namespace services {
namespace {

using platform::NativeArguments;
using testing::ElementsAre;

std::string native(const std::string& function) {
    return "jp.kestrune.UMP." + function;
}

std::string failure(int number) {
    // Doubled braces are fmt's way to write single ones: failure(7) gives
    // {"error_code":7,"message":"no"}.
    return fmt::format(R"({{"error_code":{},"message":"no"}})", number);
}

TEST(Consent, AnOfflineUpdateIsRepeatedAtDoublingIntervalsUpTo32Seconds) {
    for (const DeviceKind kind : {DeviceKind::IOS, DeviceKind::ANDROID}) {
        Launch app(kind);
        app.phone.consent.offline = true;
        app.start();
        // Lets the first update run and fail, so that the first wait has begun before the
        // intervals are measured.
        app.passTime(0);
        const auto updates = [&] { return app.phone.consent.callsOf(native("RequestConsentInfoUpdate")); };
        for (const int seconds : {1, 2, 4, 8, 16, 32, 32, 32}) {
            const auto before = updates().size();
            // Stops 2 ms before the interval ends, where no new update may have been made; the 2
            // ms after it must bring exactly one.
            app.passTime(seconds * 1000 - 2);
            EXPECT_EQ(updates().size(), before) << seconds;
            app.passTime(2);
            EXPECT_EQ(updates().size(), before + 1) << seconds;
        }
        EXPECT_THAT(updates(), testing::Each(NativeArguments{R"({"tagForUnderAgeOfConsent":false})"}));
    }
}

TEST(Consent, TheOtherPhonesNumberForANetworkFailureEndsTheUpdate) {
    // A network failure is 3 on iOS and 2 on Android. Each phone gets the other's number here,
    // which must end the request with false and not start the repeats.
    for (const auto& [kind, number] : {std::pair{DeviceKind::IOS, 2}, {DeviceKind::ANDROID, 3}}) {
        Launch app(kind);
        app.toTitle();
        // The init-capture copies the number, since not every compiler lets a lambda capture a
        // structured binding implicitly.
        app.phone.consent.react(native("RequestConsentInfoUpdate"), [&, number = number] {
            app.phone.consent.send("consent_info_update_failure", failure(number));
        });
        std::vector<bool> results;
        app.services().ump->requestConsentInfoUpdate([&](bool success) { results.push_back(success); });
        app.step(60);
        EXPECT_THAT(results, ElementsAre(false));
    }
}

TEST(Consent, EachPhonesStatusNumbersAreRead) {
    struct Case {
        int number;
        const char* onIos;
        const char* onAndroid;
    };
    for (const DeviceKind kind : {DeviceKind::IOS, DeviceKind::ANDROID}) {
        Launch app(kind);
        app.start();
        const MyUMP& consent = *app.services().ump;
        // 1 and 2 have opposite meanings on the two phones, so a shared table would turn
        // "required" into "not_required".
        for (const auto& [number, onIos, onAndroid] : {Case{0, "unknown", "unknown"},
                                                       {1, "required", "not_required"},
                                                       {2, "not_required", "required"},
                                                       {3, "obtained", "obtained"},
                                                       {9, "unknown", "unknown"}}) {
            // Changing the answer between checks also shows that the status is asked for again and
            // not remembered.
            app.phone.consent.answer(native("GetConsentStatus"), number);
            const std::string status = kind == DeviceKind::IOS ? onIos : onAndroid;
            EXPECT_EQ(consent.consentStatus(), status);
            EXPECT_EQ(consent.isConsentRequired(), status == "required");
            // "Obtained" includes the case where no consent is needed.
            EXPECT_EQ(consent.isConsentObtained(), status == "obtained" || status == "not_required");
        }
        EXPECT_TRUE(app.device.log.contains("[UMP] <WARNING> ConsentStatus.convert() @ Unsupported value => 9"));

        using Options = std::pair<platform::NativeValue, bool>;
        // Both the number 2 and the word "REQUIRED" mean required on either phone, but the text
        // "2" is not converted to a number.
        for (const auto& [sent, required] : {Options{2, true}, {"REQUIRED", true}, {"2", false}, {1, false}}) {
            app.phone.consent.answer(native("GetPrivacyOptionsRequirementStatus"), sent);
            EXPECT_EQ(consent.isPrivacyOptionsRequired(), required);
        }
    }
}

TEST(Consent, AFormThatCannotBeShownStillCallsBackOnce) {
    using Side = standin::ConsentSide;
    // Each entry pairs a text expected in the log with a way to make one stage fail: loading the
    // form, finding one available, or showing it.
    const std::pair<const char*, void (*)(Side&)> mishaps[] = {
        {"code: unavailable",
         [](Side& side) {
             side.react(native("LoadConsentForm"), [&] { side.send("consent_form_load_failure", failure(7)); });
         }},
        {"No consent form is available", [](Side& side) { side.answer(native("GetFormStatus"), 2); }},
        {"code: already_used",
         [](Side& side) { side.react(native("Show"), [&] { side.send("consent_form_dismissed", failure(6)); }); }},
    };
    for (const auto& [logged, arrange] : mishaps) {
        Launch app;
        app.toTitle();
        arrange(app.phone.consent);
        int answers = 0;
        app.services().ump->showConsentForm([&] { ++answers; });
        app.settle();
        // These events arrive after the request has ended and must not call back a second time.
        app.phone.consent.send("consent_form_load_success");
        app.phone.consent.send("consent_form_dismissed");
        app.settle();
        EXPECT_EQ(answers, 1) << logged;
        EXPECT_EQ(app.phone.consent.form.timesOpened, 0) << logged;
        EXPECT_TRUE(app.device.log.contains(logged)) << logged;
    }
}

TEST(Consent, StatusEventsThatCannotBeReadAreDropped) {
    Launch app;
    app.toTitle();
    // A second wrapper on the same extensions lets the test count the decoded events directly,
    // apart from what the app does with them.
    ump::UMP wrapper(app.phone.extensions);
    int heard = 0;
    const auto count = [&](const auto&) { ++heard; };
    const platform::Subscription listeners[] = {wrapper.consentInfoUpdated.connect(count),
                                                wrapper.consentFormLoaded.connect(count),
                                                wrapper.consentFormDismissed.connect(count)};
    // Two of these begin like known codes, so matching by the beginning alone would let them
    // through.
    for (const char* code : {"", "hello", "consent_info_x", "consent_form_load_x"})
        app.phone.consent.send(code, failure(1));
    for (const char* code : {"consent_info_update_failure", "consent_form_load_failure", "consent_form_dismissed"}) {
        // In turn: broken JSON, an array, a code given as text, a missing message, two codes too
        // large for an int, and a fraction. 4294967299 is 2^32 + 3 and would pass as 3 if it were
        // cut to 32 bits.
        for (const char* level : {"{", "[]", R"({"error_code":"3","message":""})", R"({"error_code":3})",
                                  R"({"error_code":1e40,"message":""})", R"({"error_code":4294967299,"message":""})",
                                  R"({"error_code":2.5,"message":""})"}) {
            app.phone.consent.send(code, level);
        }
    }
    app.step();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(app.device.log.contains("Unsupported event => hello"));
    EXPECT_FALSE(app.device.log.contains("<ERROR>"));
}

TEST(Consent, WithoutAChannelTheChainIsBuiltOnLeavingTheTitleAndAllowsNoAds) {
    Launch app;
    // Has to happen before the start, so that the app finds no extension to open a channel with.
    app.phone.extensions.installed.erase(ump::UMP::EXTENSION_ID);
    app.toTitle();
    app.leaveTitle();
    EXPECT_TRUE(app.services().optIn->optInCompleted());
    EXPECT_FALSE(app.services().ump->canRequestAds());

    int answers = 0;
    app.services().ump->showConsentForm([&] { ++answers; });
    app.services().ump->loadAndShowConsentFormIfRequired([&] { ++answers; });
    // No step was made since the calls, so both callbacks ran before their calls returned. Each
    // call also logged the missing context.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(app.device.log.count("Context is null."), 2);
}

TEST(Consent, TheDesktopStubAnswersInsideTheCall) {
    Launch app(DeviceKind::WINDOWS);
    app.start();
    MyUMP& consent = *app.services().ump;
    int answers = 0;
    // Adds 1 only on success, so the total of 3 also proves that the update succeeded.
    consent.requestConsentInfoUpdate([&](bool success) { answers += success; });
    consent.showConsentForm([&] { ++answers; });
    consent.loadAndShowConsentFormIfRequired([&] { ++answers; });
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(consent.consentStatus(), "not_required");
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

TEST(Consent, TestDevicesMakeADebugRequestForOneLaunch) {
    Launch app;
    // Set before the start because the first launch uses the list. The launch after restart()
    // sends the plain request again and makes no second Reset.
    MyUMP::setTestDeviceIds({"B", "A"});
    app.start();
    app.restart();
    EXPECT_EQ(app.phone.consent.callsOf(native("Reset")).size(), 1);
    EXPECT_THAT(app.phone.consent.callsOf(native("RequestConsentInfoUpdate")),
                ElementsAre(NativeArguments{R"({"tagForUnderAgeOfConsent":false,"consentDebugSettings":)"
                                            R"({"testDeviceHashedIds":["B","A"],"debugGeography":1}})"},
                            NativeArguments{R"({"tagForUnderAgeOfConsent":false})"}));
}

}  // namespace
}  // namespace services
