/*
 * Checks push-token registration, the date text it stores, and local notifications. A launch sends
 * the token if it differs from the saved one or was last sent seven days ago or more, and saves
 * token and time once the server accepts it. The push tests therefore change the phone, the save
 * or the clock between launches and look at what sentByLaunch() returns. The local notification
 * tests go through SysUtil and inspect the simulated system's schedule, channels and badge.
 */
#include "server/SysUtil.h"
#include "services/DateText.h"
#include "services/Launch.h"
#include "services/MyPushNotifications.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int64_t HOUR_MS = 3'600'000;

/// A phone on which push is allowed.
struct PushTest : testing::Test, Launch {
    PushTest() {
        phone.grantEverything();
        // Set before any start, because the token is already sent while the app is on its way to
        // the title.
        phone.push.token = "first";
    }

    /// What a launch sends to the push-token server before its title is up.
    Texts sentByLaunch() {
        // Clearing first limits the result to this launch; toTitle() ends an app that is still
        // running.
        device.http.requests.clear();
        toTitle();
        return urlsOf(TOKEN_PATH);
    }
};

TEST_F(PushTest, ATokenIsSentWhenItIsNewAndAgainAfterSevenDays) {
    EXPECT_THAT(sentByLaunch(),
                ElementsAre("https://push.test/api/v1/firebase_token?app_id=250&os=ios&env=production&token=first"));
    EXPECT_THAT(device.http.requests,
                testing::Contains(testing::Field(&platform::HttpRequest::method, platform::HttpMethod::POST)));
    EXPECT_EQ(saved("System.FCMTokenSentAt"), "Tue Apr 1 12:00:00 GMT+0900 2025");

    // 167 hours after the first launch nothing is due yet. One hour more makes 168, which is seven
    // days.
    device.clock.advance((7 * 24 - 1) * HOUR_MS);
    EXPECT_THAT(sentByLaunch(), IsEmpty());
    device.clock.advance(HOUR_MS);
    EXPECT_THAT(sentByLaunch(), ElementsAre(EndsWith("&token=first")));
}

TEST_F(PushTest, BothTokensArePercentEncoded) {
    toTitle();
    saved("System.FCMToken") = "x&app_id=1#";
    // Stores the planted token, so that the next launch reads it as the old one and has to encode
    // it as well.
    main().so->flush();
    phone.push.token = "a:b+c";
    EXPECT_THAT(sentByLaunch(), ElementsAre(EndsWith("&token=a%3Ab%2Bc&old_token=x%26app_id%3D1%23")));
}

TEST_F(PushTest, ATokenThatTheServerDidNotTakeIsTriedThreeTimesAndAgainAtTheNextLaunch) {
    for (const platform::HttpResponse& refusal :
         {platform::HttpResponse{.error = "offline"}, {.status = 404}, {.status = 500}}) {
        // Makes "first" the accepted token again, since the pass before ended with "second".
        phone.push.token = "first";
        toTitle();
        phone.push.token = "second";
        replies[TOKEN_PATH] = refusal;
        sentByLaunch();
        // Leaves time for a fourth attempt, which must not come. The three counted include the one
        // made during the launch.
        step(24 * 45);
        EXPECT_THAT(urlsOf(TOKEN_PATH), SizeIs(3)) << refusal.status;
        // The old token stays saved until the server takes the new one, so the next launch can
        // still name it as old_token.
        EXPECT_EQ(services().pushNotification->fcmToken(), "first");

        replies.clear();
        EXPECT_THAT(sentByLaunch(), ElementsAre(EndsWith("&token=second&old_token=first")));
        EXPECT_EQ(services().pushNotification->fcmToken(), "second");
    }
}

TEST_F(PushTest, AnUnreadableSendTimeCountsAsMissing) {
    toTitle();
    // The token itself is unchanged, so the unreadable time is the only reason to send it again.
    saved("System.FCMTokenSentAt") = "Invalid Date";
    main().so->flush();
    EXPECT_THAT(sentByLaunch(), SizeIs(1));
}

TEST_F(PushTest, AnErrorThatQuotesTheUrlDoesNotShowTheToken) {
    phone.push.token = "secret:token";
    device.http.handler = [](const platform::HttpRequest& request) {
        return platform::HttpResponse{.error = "Cannot load " + request.url};
    };
    toTitle();
    EXPECT_TRUE(device.log.contains("Cannot load https://push.test"));
    // The colon would be encoded in the URL, so looking for the part before it finds the token in
    // either form.
    EXPECT_FALSE(device.log.contains("secret"));
}

TEST_F(PushTest, WithoutAPushHostNothingIsSentOrMarkedAsSent) {
    device.settings.pushHost.clear();
    EXPECT_THAT(sentByLaunch(), IsEmpty());
    EXPECT_FALSE(services().pushNotification->fcmToken());
}

TEST_F(PushTest, AResumeRegistersAgainOnlyUntilOneRegistrationSucceeds) {
    // Without a token the registration made during the launch fails, which leaves the first resume
    // something to do.
    phone.push.token.reset();
    toTitle();
    phone.push.token = "late";
    for (int i = 0; i < 2; ++i) {
        suspend();
        resume();
        bool answered = false;
        // On the first pass the resume's registration is still running, on the second it has
        // succeeded. Either way the callback runs inside the call and no further registration
        // starts, so the total stays at 2: the launch and the first resume.
        services().pushNotification->register_([&] { answered = true; });
        EXPECT_TRUE(answered) << "one is running or has succeeded";
        settle();
    }
    EXPECT_EQ(phone.push.registrations, 2);
    EXPECT_THAT(urlsOf(TOKEN_PATH), ElementsAre(EndsWith("&token=late")));
}

TEST_F(PushTest, AFileInTheInstallFolderMarksADevelopmentInstall) {
    const auto assets = device.files.assetFolder();
    // Links to the real assets let the app run from a temporary folder, so the marker file never
    // touches the original one.
    const auto install = device.files.useEmptyAssetFolder();
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        std::filesystem::create_symlink(entry.path(), install / entry.path().filename());
    }
    // The file is empty: its presence alone marks the install.
    ASSERT_TRUE(device.files.write(install / "dev.env", ""));
    EXPECT_THAT(sentByLaunch(), ElementsAre(testing::HasSubstr("&env=development&")));
}

TEST(DateText, ReadsBackInAnyTimeZoneAndRefusesWhatIsNoDate) {
    standin::ManualClock clock;
    for (const int offset : {540, 0, -210}) {
        clock.utcOffsetMinutes = offset;
        EXPECT_EQ(DateText::parse(DateText::format(clock.localNow())), clock.unixMs());
    }
    // The loop leaves the offset at -210 minutes, so 03:00 UTC on April 1 is written as 23:30 on
    // March 31.
    EXPECT_EQ(DateText::format(clock.localNow()), "Mon Mar 31 23:30:00 GMT-0330 2025");
    // An impossible day such as February 30 is refused and not moved into March, and a text
    // without its zone is refused because the instant would be unknown.
    for (const char* text : {"", "12345", "Mon Foo 3 23:30:00 GMT-0330 2025", "Mon Feb 30 23:30:00 GMT-0330 2025",
                             "Mon Mar 31 23:30:00"}) {
        EXPECT_FALSE(DateText::parse(text)) << text;
    }
}

TEST(LocalNotifications, ReservingNeedsTheServiceThePermissionAndSoundValues) {
    namespace SysUtil = server::SysUtil;
    Launch app(DeviceKind::ANDROID);
    auto& system = app.phone.localNotifications;
    app.toTitle();

    // The order sets up the errors: the first call has no service yet, the second has the service
    // but no permission, and the three after the grant each have one bad value, an empty text or a
    // zero.
    SysUtil::reserveLocalNotification("題", "文", 60);
    SysUtil::initLocalNotification();
    SysUtil::reserveLocalNotification("題", "文", 60);
    system.status = Authorisation::AUTHORISED;
    SysUtil::reserveLocalNotification("", "文", 60);
    SysUtil::reserveLocalNotification("題", "", 60);
    SysUtil::reserveLocalNotification("題", "文", 0);
    const auto badValues = EndsWith("パラメータに不備があります。");
    EXPECT_THAT(app.errors(), ElementsAre(EndsWith("通知機能が有効化されていません。"),
                                          EndsWith("通知が許可されていません。"), badValues, badValues, badValues));

    SysUtil::reserveLocalNotification("題", "文", 60);
    // None of the five refused calls may have left anything scheduled.
    ASSERT_THAT(system.scheduled, SizeIs(1));
    EXPECT_THAT(system.scheduled[0], testing::FieldsAre(testing::Ne(0), system.channels.at(0).id, "ic_stat_qv_default",
                                                        "題", "題", "文", 60));

    // Coming back to the app makes earlier reminders pointless: after the resume both the schedule
    // and the badge are cleared.
    system.badgeNumber = 1;
    app.suspend();
    app.resume();
    EXPECT_THAT(system.scheduled, IsEmpty());
    EXPECT_EQ(system.badgeNumber, 0);
    app.end();
    EXPECT_THAT(system.channels, IsEmpty());
}

TEST(LocalNotifications, OnlyANotificationThatStartedTheAppIsReported) {
    using enum platform::NotificationEvent::Kind;
    Launch app;
    app.toTitle();
    server::SysUtil::initLocalNotification();
    // Did not start the app. The three after it did, yet all four together must lead to a single
    // event.
    app.phone.localNotifications.notify({.kind = RECEIVED});
    app.phone.localNotifications.notify({.kind = ACTION, .startedApp = true});
    app.phone.localNotifications.notify({.kind = SELECTED, .startedApp = true});
    app.phone.push.notify({.kind = SELECTED, .startedApp = true});
    app.settle();
    EXPECT_THAT(app.urlsOf(EVENT_PATH), ElementsAre(EndsWith("&prefix=SYS-StartupFromNotification")));
}

}  // namespace
}  // namespace services
