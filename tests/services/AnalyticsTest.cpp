#include "server/SysUtil.h"
#include "services/Launch.h"
#include "services/MyAnalytics.h"

namespace services {
namespace {

namespace SysUtil = server::SysUtil;
using testing::ElementsAre;
using testing::IsEmpty;

struct AnalyticsTest : testing::Test, Launch {
    AnalyticsTest() { toTitle(); }

    /// The names of the events requested since the last call.
    Texts takeSent() {
        settle();
        Texts names;
        for (const std::string& url : urlsOf(EVENT_PATH))
            names.push_back(platform::decodeForm(url).at("prefix"));
        // Drops requests to other paths as well, so the next call starts from an empty record.
        device.http.requests.clear();
        return names;
    }
};

TEST_F(AnalyticsTest, NamesAreNormalisedAndBadOnesDropped) {
    // Underscores become hyphens in the first name. The other five, the empty one included, and
    // "*x" below make the six refusals in the log.
    for (const char* name : {"Stage_Clear_001", "event 01", "event&01", "a,b", "イベント", ""})
        SysUtil::sendEvent(name);
    SysUtil::sendEventUnique("*x");
    EXPECT_THAT(takeSent(), ElementsAre("Stage-Clear-001"));
    EXPECT_EQ(device.log.count("使用不可の文字が含まれている"), 6);
}

TEST_F(AnalyticsTest, OnceOnlyEventsGoOutOncePerInstall) {
    // A false flag yields a First and a Total event, while true leaves out the Total. Numbers are
    // padded to three digits: 7 becomes 007, 1234 stays.
    const auto play = [] {
        SysUtil::sendEventUnique("ToReview");
        SysUtil::sendEventUnique("ToReview");
        SysUtil::sendStageStartEvent(7, false);
        SysUtil::sendStageClearEvent(1234, true);
        SysUtil::sendEvent("StickerGet", 12);
    };
    play();
    EXPECT_THAT(takeSent(), ElementsAre("ToReview", "Stage-First-007-Begin", "Stage-Total-007-Begin",
                                        "Stage-First-1234-Clear", "StickerGet-012"));
    EXPECT_EQ(saved("System.SentUniqueStageEvents"), "F007B,F1234C");

    kill();
    toTitle();
    play();
    EXPECT_THAT(takeSent(), ElementsAre("Stage-Total-007-Begin", "StickerGet-012"));
}

TEST_F(AnalyticsTest, ASuspensionSavesTheQueueWithTheEventInFlightAtItsHead) {
    device.http.hangNext();
    SysUtil::sendEventUnique("hint-001", 2);
    SysUtil::sendStageClearEvent(12, false);
    SysUtil::sendEvent("StickerGet", 12);
    EXPECT_THAT(takeSent(), ElementsAre("hint-001-002")) << "the rest waits behind it";

    suspend();
    // A star marks a once-only event and a hash a stage event in short form. The unanswered one is
    // kept, so the next launch sends it again.
    EXPECT_EQ(saved("System.SendWaitingEvents"), "*hint-001-002,#F012C,#T012C,StickerGet-012");
    kill();
    toTitle();
    EXPECT_THAT(takeSent(),
                ElementsAre("hint-001-002", "Stage-First-012-Clear", "Stage-Total-012-Clear", "StickerGet-012"));
    EXPECT_EQ(saved("System.SentUniqueEvents"), "hint-001-002");
}

TEST_F(AnalyticsTest, AServerErrorIsRetriedAfter30SecondsButARefusalIsNot) {
    replies[EVENT_PATH] = {.status = 503};
    SysUtil::sendEventUnique("ToReview");
    SysUtil::sendEvent("Next");
    EXPECT_THAT(takeSent(), ElementsAre("ToReview"));
    // Together with the steps in takeSent() this stays under 30 seconds; the 2 seconds further
    // down go past it.
    passTime(28'000);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(services().analytics->sentUniqueEvents(), IsEmpty());

    // A 404 is final: ToReview counts as sent and the queue moves on to Next.
    replies[EVENT_PATH] = {.status = 404};
    passTime(2000);
    EXPECT_THAT(takeSent(), ElementsAre("ToReview", "Next"));
    EXPECT_THAT(services().analytics->sentUniqueEvents(), ElementsAre("ToReview"));
}

TEST_F(AnalyticsTest, ASuspensionCutsTheWaitForARetryShort) {
    device.http.failNext();
    SysUtil::sendEvent("Once");
    takeSent();
    suspend();
    passTime(60'000);
    EXPECT_THAT(takeSent(), IsEmpty());
    resume();
    EXPECT_THAT(takeSent(), ElementsAre("Once"));
}

TEST_F(AnalyticsTest, WhatAnImportedSaveHoldsCannotAddToTheQuery) {
    saved("install_date_label") = "2025-4-1&os=9";
    saved("System.SendWaitingEvents") = "a&app_id=1 b";
    // toTitle() ends the running app and starts it again, so the planted values must be stored
    // first.
    main().so->flush();
    toTitle();
    EXPECT_THAT(urlsOf(EVENT_PATH),
                ElementsAre("https://api.test/api_v1/send_event_ver2.php?app_id=250&os=1&v_no=" + services().vNo +
                            "&event_user_kubun=1&install_date=2025-4-1%26os%3D9&prefix=a%26app_id%3D1%20b"));
}

TEST(DesktopAnalytics, MarksEventsAsSentWithoutSendingThem) {
    Launch app(DeviceKind::WINDOWS);
    app.toTitle();
    SysUtil::sendEventUnique("ToReview");
    app.step();
    EXPECT_EQ(app.saved("System.SentUniqueEvents"), "ToReview");
    EXPECT_THAT(app.urlsOf(EVENT_PATH), IsEmpty());
}

}  // namespace
}  // namespace services
