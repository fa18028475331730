/*
 * Drives the request helper, the start-up ping and the link openers inside a simulated app whose
 * clock and network the tests control. For the helper, replies and errors are gathered in one list
 * of events, so a test can check their order and also that nothing more came. The ping test
 * restarts the same app several times to see what is remembered between starts.
 */
#include <gmock/gmock.h>

#include "harness/App.h"
#include "server/ApiHelper.h"
#include "server/SysUtil.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int DELAY_MS = 10'000;

class ApiHelperTest : public testing::Test {
protected:
    ApiHelperTest() {
        app.passTime(1);
        app.device.api.answer("/hello", "やあ");
        api->successHandler = [this](const std::string& reply) { events.push_back(reply); };
        api->errorHandler = [this](const std::string&, int, int retryCount) {
            events.push_back("error " + std::to_string(retryCount));
        };
    }

    // The second step has no length: it lets whatever the first one set off finish at the same
    // clock time.
    void wait(int ms) {
        app.passTime(ms);
        app.passTime(0);
    }

    harness::App app;
    std::unique_ptr<ApiHelper> api = std::make_unique<ApiHelper>();
    std::vector<std::string> events;
};

// The first request fails at once and the retry goes out after DELAY_MS. That one hangs, is still
// waiting at DELAY_MS - 1 and times out 1 ms later as "error 1". Its late reply must be ignored,
// so the one reply in the list comes from the third request, and nothing follows it.
TEST_F(ApiHelperTest, RetriesAfterFailuresAndTimeOutsUntilAReplyComes) {
    app.device.http.failNext();
    app.device.http.hangNext();
    api->setUrl("https://api.invalid/hello?a=1");
    api->sendRequest();
    EXPECT_THAT(app.device.http.requests.back().url, testing::ContainsRegex("hello\\?a=1&rnd=[0-9]+$"));
    wait(0);
    wait(DELAY_MS);
    wait(DELAY_MS - 1);
    EXPECT_THAT(events, ElementsAre("error 0"));
    wait(1);
    app.device.http.releaseHung();
    wait(DELAY_MS);
    wait(DELAY_MS * 3);
    EXPECT_THAT(events, ElementsAre("error 0", "error 1", "やあ"));
}

TEST_F(ApiHelperTest, AnyStatusIsAReply) {
    api->setUrl("https://api.invalid/nothing");
    api->sendRequest();
    wait(0);
    EXPECT_THAT(events, ElementsAre(testing::Not(HasSubstr("error"))));
    EXPECT_EQ(api->getLastRequestInfo().responseCode, 404);
}

TEST_F(ApiHelperTest, NothingFollowsAFailureWithoutRetryAnAbortOrItsOwnEnd) {
    // One failure for each of the three sends below. An unwanted retry would use one up or add an
    // event.
    app.device.http.failNext(3);
    api->setUrl("https://api.invalid/hello", false);
    api->sendRequest();
    wait(0);
    wait(DELAY_MS);

    api->setUrl("https://api.invalid/hello");
    api->sendRequest();
    wait(0);
    api->abortRequest();
    wait(DELAY_MS);

    // The handler destroys the helper that is calling it, so the helper must not touch its own
    // members afterwards. It records nothing, which leaves two events from three failures.
    api->errorHandler = [this](const std::string&, int, int) { api.reset(); };
    api->sendRequest();
    wait(0);
    wait(DELAY_MS);
    EXPECT_THAT(events, ElementsAre("error 0", "error 0"));
}

TEST_F(ApiHelperTest, SendsAReadyMadeRequestUntilItIsReset) {
    const auto& sent = app.device.http.requests;
    app.device.http.failNext();
    api->setCustomURLRequest({"https://api.invalid/hello", platform::HttpMethod::POST, "a=1"}, true, 5, 2);
    api->sendRequest();
    wait(0);
    // The retry of this request comes within 2000 ms, not after DELAY_MS.
    wait(2000);
    EXPECT_THAT(events, ElementsAre("error 0", "やあ"));
    EXPECT_EQ(sent.back().method, platform::HttpMethod::POST);
    EXPECT_EQ(sent.back().body, "a=1");

    api->resetURLRequest();
    // Sends again at once. The address is kept, but the method and body of the ready-made request
    // are gone.
    api->resetRequest();
    EXPECT_THAT(sent.back().url, HasSubstr("/hello?rnd="));
    EXPECT_EQ(sent.back().method, platform::HttpMethod::GET);
    EXPECT_EQ(sent.back().body, "");
}

TEST(Ping, ReportsTheInstallUntilAnsweredAndThenEachNewDay) {
    harness::App app({}, harness::App::Start::LATER);
    const auto pingAtStart = [&]() -> std::string {
        app.device.http.requests.clear();
        app.start();
        app.passTime(1);
        app.end();
        for (const auto& request : app.device.http.requests) {
            if (request.url.find("/install/zib_install.php?ram=") != std::string::npos) return request.url;
        }
        return "";
    };
    // Without a handler the first ping gets no answer, so the next start must send mode=ini again.
    const auto online = std::exchange(app.device.http.handler, nullptr);
    EXPECT_THAT(pingAtStart(), HasSubstr("mode=ini&app_id=250"));
    app.device.http.handler = online;
    EXPECT_THAT(pingAtStart(), HasSubstr("mode=ini"));
    EXPECT_EQ(pingAtStart(), "");
    // A day later the ping changes to mode=act, and install_date still names the day of the
    // install.
    app.device.clock.advance(24 * 3600 * 1000);
    EXPECT_THAT(pingAtStart(), HasSubstr("mode=act&app_id=250&install_date=2025-04-01"));
    EXPECT_EQ(pingAtStart(), "");
}

TEST(Links, OpenOnlyWhereAHostIsSet) {
    {
        harness::App app({.apiHost = "api.invalid"});
        SysUtil::openReview();
        SysUtil::openPrivacyPolicy();
        SysUtil::openContact();
        EXPECT_THAT(app.device.urlOpener.opened, ElementsAre("https://api.invalid/api_v1/review.php?app_id=250"));
        EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("openContact")));
    }
    // No host is set here, so the review page that opened above must not open.
    harness::App offline;
    SysUtil::openReview();
    EXPECT_THAT(offline.device.urlOpener.opened, testing::IsEmpty());
}

}  // namespace
}  // namespace server
