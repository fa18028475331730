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

    http.hangNext();
    http.failNext();
    const auto hung = http.send({.url = "hung"}, note);
    const auto failed = http.send({.url = "refused"}, note);
    platform::Subscription dropped;
    platform::Subscription chained = http.send({.url = "plain"}, [&](const HttpResponse& reply) {
        dropped.cancel();
        chained = http.send({.url = "chained"}, note);
        note(reply);
    });
    dropped = http.send({.url = "dropped"}, note);
    EXPECT_THAT(replies, ElementsAre());

    http.poll();
    EXPECT_THAT(replies, ElementsAre("failed", "plain"));
    EXPECT_EQ(http.inFlight(), 2);

    http.releaseHung();
    http.poll();
    EXPECT_THAT(replies, ElementsAre("failed", "plain", "chained", "hung"));
}

}  // namespace
}  // namespace standin
