/*
 * Checks the scripted HTTP client that takes the real one's place in tests: replies come from
 * `handler`, but reach their callbacks only in `poll`. One test mixes hanging, failing, dropped
 * and chained requests in a single round, the other holds it to the same size limit and error text
 * as the curl client.
 */
#include <gmock/gmock.h>

#include "standin/InProcessHttp.h"

namespace standin {
namespace {

using platform::HttpResponse;
using testing::ElementsAre;

TEST(InProcessHttp, AnswersAtTheNextPollOrFailsOrHangsAsScripted) {
    InProcessHttp http;
    http.handler = [](const auto& request) { return HttpResponse{.status = 200, .body = request.url}; };
    std::vector<std::string> replies;
    const auto note = [&](const HttpResponse& reply) { replies.push_back(reply.ok() ? reply.body : "failed"); };

    // The two orders are used up by the next two sends in turn: the first hangs, the second fails,
    // and later ones reach the handler.
    http.hangNext();
    http.failNext();
    const auto hung = http.send({.url = "hung"}, note);
    const auto failed = http.send({.url = "refused"}, note);
    platform::Subscription dropped;
    platform::Subscription chained = http.send({.url = "plain"}, [&](const HttpResponse& reply) {
        // `dropped` is sent after this request and due in the same poll, so cancelling it here
        // must still take effect.
        dropped.cancel();
        // Sent during a poll, so its answer waits for the next one.
        chained = http.send({.url = "chained"}, note);
        note(reply);
    });
    dropped = http.send({.url = "dropped"}, note);
    EXPECT_THAT(replies, ElementsAre());

    http.poll();
    EXPECT_THAT(replies, ElementsAre("failed", "plain"));
    // The hung request and the chained one.
    EXPECT_EQ(http.inFlight(), 2);

    http.releaseHung();
    http.poll();
    EXPECT_THAT(replies, ElementsAre("failed", "plain", "chained", "hung"));
}

TEST(InProcessHttp, AReplyLongerThanItsRequestsLimitFailsAsWithTheRealClient) {
    InProcessHttp http;
    http.handler = [](const auto&) { return HttpResponse{.status = 200, .body = "12345"}; };
    std::vector<HttpResponse> replies;
    const auto note = [&](const HttpResponse& reply) { replies.push_back(reply); };
    // Exactly as long as its limit still fits.
    const auto fits = http.send({.url = "fits", .maxReplyBytes = 5}, note);
    const auto over = http.send({.url = "over", .maxReplyBytes = 4}, note);
    http.poll();
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[0].body, "12345");
    EXPECT_EQ(replies[1].body, "");
    EXPECT_EQ(replies[1].error, "the reply is longer than 4 bytes");
}

}  // namespace
}  // namespace standin
