/*
 * Runs whole launches, on both phones and on the desktop, and checks what has started by the time
 * the title or the select screen is up. On a phone the start-up chain waits for the player to
 * leave the title; the prompts then get their standing answers while settle() steps the app, and
 * ads, attribution, analytics and push follow from those answers. Tests change the phone or the
 * server replies before launching, and the offline ones restore them later to see the retries
 * succeed.
 */
#include "ads/AdManager.h"
#include "server/SysUtil.h"
#include "services/Launch.h"
#include "services/MyIDFA.h"
#include "services/MyOptIn.h"
#include "services/MyUMP.h"

namespace services {
namespace {

using platform::NativeArguments;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// First launches on each phone, from start-up until the select screen is up.
struct PhoneLaunch : testing::TestWithParam<DeviceKind>, Launch {
    // The test framework sets the parameter before it builds the fixture, so it can already choose
    // the device here.
    PhoneLaunch() : Launch(GetParam()) {}

    void launch() {
        toTitle();
        leaveTitle();
        settle();
    }
    /// The identifier with which the ads have started; nothing while they have not.
    std::optional<std::string> adsStartedWith() {
        // A ready rewarded ad is the sign that ads have started. The result is also empty if there
        // is an ad but no identifier.
        return main().adManager->isReadyRewardedAd() ? services().idfa->idfa() : std::nullopt;
    }

    // Must stay above os, which is initialised from it.
    const bool isIos = GetParam() == DeviceKind::IOS;
    const std::string os = isIos ? "ios" : "android";
};

TEST_P(PhoneLaunch, WithConsentEverythingStartsButNothingBeforeTheAnswers) {
    toTitle();
    EXPECT_THAT(attributionCalls(), IsEmpty());
    EXPECT_EQ(phone.analyticsSdk.starts, 0);
    EXPECT_EQ(phone.push.registrations, 0);
    EXPECT_FALSE(adsStartedWith());

    leaveTitle();
    // Sent before the prompts are answered, yet it must go out exactly once, with the number of
    // the phone's system.
    server::SysUtil::sendStageStartEvent(1, true);
    settle();
    EXPECT_EQ(phone.push.dialog.timesOpened, 1);
    // Only iOS asks for permission to track.
    EXPECT_EQ(phone.advertisingId.dialog.timesOpened, isIos ? 1 : 0);
    EXPECT_EQ(phone.consent.form.timesOpened, 1);

    EXPECT_EQ(adsStartedWith(), phone.advertisingId.identifier);
    EXPECT_EQ(phone.analyticsSdk.starts, 1);
    EXPECT_THAT(phone.attribution.callsOf("VRQTenjinSetup"), ElementsAre(NativeArguments{ATTRIBUTION_KEY}));
    EXPECT_THAT(attributionCalls(), testing::AllOf(Contains("Connect"), Not(Contains("OptOut"))));
    EXPECT_THAT(phone.push.description.value().channels, SizeIs(2));
    EXPECT_THAT(phone.localNotifications.channels, IsEmpty());

    EXPECT_THAT(urlsOf(SWITCH_PATH), ElementsAre("https://api.test/tenjin/get_tenjin_stat.php?app_id=250&os=" + os));
    EXPECT_THAT(urlsOf(TOKEN_PATH), ElementsAre(HasSubstr("&os=" + os + "&")));
    EXPECT_THAT(urlsOf(EVENT_PATH), ElementsAre(HasSubstr(isIos ? "&os=1&" : "&os=2&")));
    EXPECT_THAT(errors(), IsEmpty());
    // The identifier, the push token and the key are used during the launch but must not show up
    // in the log.
    for (const std::string& secret : {*phone.advertisingId.identifier, *phone.push.token, {ATTRIBUTION_KEY}}) {
        EXPECT_FALSE(device.log.contains(secret)) << secret;
    }
}

TEST_P(PhoneLaunch, WithConsentRefusedAttributionOptsOutAndNoAdsStart) {
    phone.advertisingId.dialog.standingAnswer = false;
    phone.consent.form.standingAnswer = false;
    launch();
    EXPECT_EQ(phone.consent.form.timesOpened, isIos ? 0 : 1) << "refused tracking skips the form";
    EXPECT_TRUE(services().optIn->optInCompleted());
    EXPECT_FALSE(adsStartedWith());
    // iOS has one call more, the conversion value after Connect. ASSERT stops the test here if the
    // list is too short for the index below.
    ASSERT_THAT(attributionCalls(), SizeIs(isIos ? 4 : 3));
    EXPECT_EQ(attributionCalls()[1], "OptOut") << "before it connects";
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_P(PhoneLaunch, WithTrackingRefusedWhereNoConsentIsNeededAdsStartWithoutAnIdentity) {
    phone.advertisingId.status = Authorisation::DENIED;
    phone.consent.requiresConsent = false;
    launch();
    // Ads need no identity to start: without required consent they run with the ZEROS identifier
    // in place of the phone's own.
    EXPECT_EQ(adsStartedWith(), platform::AdvertisingId::ZEROS);
}

TEST_P(PhoneLaunch, OfflineTheGameGoesOnAndEverythingStartsWhenTheNetworkReturns) {
    // Every URL contains a slash, so this one entry answers all requests.
    replies["/"] = {.error = "offline"};
    phone.consent.offline = true;
    phone.consent.requiresConsent = false;
    launch();
    server::SysUtil::sendEventUnique("ToReview");
    settle();
    EXPECT_TRUE(services().optIn->optInCompleted());
    EXPECT_FALSE(adsStartedWith());
    EXPECT_THAT(attributionCalls(), IsEmpty());

    replies.clear();
    phone.consent.offline = false;
    // Long enough for the slowest retries to come round: 30 seconds for events and up to 32 for
    // the consent update.
    step(24 * 35);
    EXPECT_EQ(adsStartedWith(), phone.advertisingId.identifier);
    EXPECT_THAT(attributionCalls(), Contains("Connect"));
    EXPECT_EQ(saved("System.FCMToken"), *phone.push.token);
    EXPECT_EQ(saved("System.SentUniqueEvents"), "ToReview");
}

TEST_P(PhoneLaunch, TheAdUnitsAndTheAttributionSwitchTakeNoReplyOfMoreThanAFewKilobytes) {
    // Both are asked at the title at the same time, and a long reply is no answer to either: it is asked again.
    const std::string padding(16 * 1024, 'x');
    // The body names units for both phones ahead of the padding, so reading just its start would
    // wrongly yield usable ones.
    replies["/api_v1/get_max.php"] = {.status = 200, .body = "max_re_ios=r&max_re_and=r&pad=" + padding};
    replies[SWITCH_PATH] = {.status = 200, .body = "1" + padding};
    launch();
    EXPECT_FALSE(adsStartedWith());
    EXPECT_THAT(attributionCalls(), IsEmpty());

    replies.clear();
    step(24 * 11);
    EXPECT_EQ(adsStartedWith(), phone.advertisingId.identifier);
    EXPECT_THAT(attributionCalls(), Contains("Connect"));
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneLaunch, testing::Values(DeviceKind::IOS, DeviceKind::ANDROID),
                         [](const auto& phone) { return phone.param == DeviceKind::IOS ? "Ios" : "Android"; });

TEST(DesktopLaunch, CompletesDuringStartUpWithoutANetworkAndAgainASecondLater) {
    Launch app(DeviceKind::WINDOWS);
    // With no handler there is nothing to answer a request, so completion cannot depend on a
    // reply.
    app.device.http.handler = nullptr;
    app.start();
    EXPECT_TRUE(app.services().optIn->optInCompleted());
    EXPECT_TRUE(app.services().ump->canRequestAds());

    // The second completion is due at 1000 ms: 2 ms before that there is still one, and the next 2
    // ms bring the other.
    app.passTime(998);
    EXPECT_EQ(app.completions(), 1);
    app.passTime(2);
    EXPECT_EQ(app.completions(), 2);
    EXPECT_EQ(app.services().idfa->idfa(), "dummy-idfa");

    EXPECT_FALSE(app.phone.push.description);
    EXPECT_EQ(app.phone.analyticsSdk.starts, 0);
    EXPECT_THAT(app.urlsOf(TOKEN_PATH), IsEmpty());
}

}  // namespace
}  // namespace services
