/*
 * Drives the curl client against HTTP servers on the loopback interface. `answer` picks its
 * behaviour by path, and `fetch` sends one request on a fresh client, then polls until the
 * callback has stored a reply. A test that needs two requests in flight, or a count of what the
 * server sent or received, builds its own client or handler instead. Counters shared with a
 * handler are atomic, because the server answers while the test is busy polling.
 */
#include <atomic>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using support::LoopbackServer;
using testing::HasSubstr;

/// /echo tells what it received, /go redirects to its `to`, /cut breaks off, /bytes sends `count` bytes (in pieces
/// of unknown length with `chunked`); anything else is not found.
void answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/echo") {
        // The fields are joined by single spaces, so a GET with neither type nor body comes back
        // as "GET" and two spaces.
        response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    } else if (request.path == "/go") {
        response.set_redirect(request.get_param_value("to"));
    } else if (request.path == "/cut") {
        // Announces 100 bytes, hands over 4 and returns false, which ends the connection with the
        // body incomplete.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    } else if (request.path == "/bytes") {
        const std::string bytes(std::stoul(request.get_param_value("count")), 'x');
        if (!request.has_param("chunked")) return response.set_content(bytes, "text/plain");
        // The provider runs after this function has returned, so it holds its own copy of `bytes`.
        response.set_chunked_content_provider("text/plain", [bytes](std::size_t, httplib::DataSink& sink) {
            sink.write(bytes.data(), bytes.size());
            sink.done();
            return true;
        });
    } else {
        response.status = 404;
        response.set_content("nothing here", "text/plain");
    }
}

// The callback writes into a local, so `handle` has to live until the reply is in. `send` itself
// must not answer: the reply may arrive only through `poll`. If polling gives up without one,
// `value()` throws, so the test fails there instead of comparing an empty reply.
HttpResponse fetch(HttpRequest request, const std::string& caFile = {}) {
    CurlHttp http(caFile);
    std::optional<HttpResponse> reply;
    const auto handle = http.send(std::move(request), [&](const HttpResponse& response) { reply = response; });
    EXPECT_FALSE(reply) << "answered inside send";
    EXPECT_TRUE(support::pollUntil([&] { http.poll(); }, [&] { return reply.has_value(); }));
    return reply.value();
}

TEST(CurlHttp, GetsAndPostsAnyBytes) {
    const LoopbackServer server(answer);
    const auto got = fetch({.url = server.url("/echo")});
    EXPECT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.body, "GET  ");

    EXPECT_EQ(fetch({.url = server.url("/echo"), .method = HttpMethod::POST}).body,
              "POST application/x-www-form-urlencoded ");

    // The explicit length keeps the zero byte: two characters of three bytes each and the zero
    // make 7. Without it the string would end after the first character.
    const std::string bytes = std::string("お\0嬢", 7) + std::string(300'000, 'x');
    const auto posted =
        fetch({server.url("/echo"), HttpMethod::POST, bytes, "application/octet-stream", 2 * bytes.size()});
    // Compared inside EXPECT_TRUE so that a failure prints the error and not two bodies of 300 kB.
    // The echo is 30 bytes longer than what was posted, hence the limit of twice the size above.
    EXPECT_TRUE(posted.body == "POST application/octet-stream " + bytes) << posted.error;
}

TEST(CurlHttp, AnErrorStatusIsAWholeReply) {
    const LoopbackServer server(answer);
    const auto reply = fetch({.url = server.url("/missing")});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "nothing here");
    EXPECT_EQ(reply.error, "");
    EXPECT_FALSE(reply.ok());
}

TEST(CurlHttp, FailuresAreErrorsWithoutABody) {
    // The temporary server ends with this statement and leaves just its address, where nothing
    // listens any more.
    const std::string refused = LoopbackServer(answer).url("/echo");
    const LoopbackServer server(answer);
    // Three ways to fail: no connection, a body that stops at 4 of 100 bytes, and an address
    // without a host. The second one did receive bytes, and they must not show up in the reply.
    for (const std::string& url : {refused, server.url("/cut"), std::string("http://")}) {
        const auto reply = fetch({.url = url});
        EXPECT_NE(reply.error, "") << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST(CurlHttp, AReplyLongerThanItsRequestsLimitFailsWithoutABody) {
    const LoopbackServer server(answer);
    constexpr std::size_t LIMIT = 100'000;
    // Without `chunked` the length is known from the header; with it the client can find out only
    // by counting what arrives. Both ways must draw the line at the same byte: 100000 passes and
    // 100001 fails.
    for (const std::string chunked : {"", "&chunked"}) {
        const auto whole = fetch({.url = server.url("/bytes?count=100000" + chunked), .maxReplyBytes = LIMIT});
        EXPECT_EQ(whole.body.size(), LIMIT) << whole.error;
        EXPECT_EQ(whole.error, "");

        const auto over = fetch({.url = server.url("/bytes?count=100001" + chunked), .maxReplyBytes = LIMIT});
        EXPECT_EQ(over.error, "the reply is longer than 100000 bytes") << chunked;
        EXPECT_EQ(over.body.size(), 0U);
    }

    // Each request has its own: the same reply, at the same time on one client, fits one and not the other.
    CurlHttp http;
    std::optional<HttpResponse> roomy;
    std::optional<HttpResponse> tight;
    const std::string url = server.url("/bytes?count=100000&chunked");
    const auto first = http.send({.url = url, .maxReplyBytes = LIMIT}, [&](const auto& reply) { roomy = reply; });
    // No limit is given here, so the default applies, which the last check expects to be
    // SHORT_REPLY_BYTES.
    const auto second = http.send({.url = url}, [&](const auto& reply) { tight = reply; });
    ASSERT_TRUE(support::pollUntil([&] { http.poll(); }, [&] { return roomy && tight; }));
    EXPECT_EQ(roomy->body.size(), LIMIT) << roomy->error;
    EXPECT_EQ(tight->error, fmt::format("the reply is longer than {} bytes", HttpRequest::SHORT_REPLY_BYTES));

    // The client stops reading, rather than reading it all and then throwing it away.
    constexpr std::size_t TOTAL = 256'000'000;
    // Declared before the server that counts into it, so it is still there while the server shuts
    // down.
    std::atomic<std::size_t> sent = 0;
    const LoopbackServer huge([&](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
            static const std::string piece(64'000, 'x');
            // TOTAL is exactly 4000 pieces of 64,000 bytes, so the equality is met if the client
            // does read everything.
            if (sent == TOTAL) {
                sink.done();
                return true;
            }
            // A write fails once the client has hung up. Counting after it leaves the refused
            // piece out of `sent`.
            if (!sink.write(piece.data(), piece.size())) return false;
            sent += piece.size();
            return true;
        });
    });
    EXPECT_EQ(fetch({.url = huge.url("/"), .maxReplyBytes = LIMIT}).error, "the reply is longer than 100000 bytes");
    // An eighth is 32 MB: ample room for what the sockets buffer beyond the 100 kB limit, yet far
    // from the whole.
    EXPECT_LT(sent, TOTAL / 8);
}

TEST(CurlHttp, AReplyThatAnnouncesMoreThanTheLimitIsRefusedBeforeItsBody) {
    // A limit as large as the save download's, so that a client that read up to it would be seen to.
    constexpr std::size_t LIMIT = 200'000'000;
    constexpr std::size_t ANNOUNCED = 1'000'000'000;
    std::atomic<std::size_t> sent = 0;
    const LoopbackServer server([&](const auto&, httplib::Response& response) {
        // The header promises 1 GB, five times the limit, so the length alone is enough to refuse
        // the reply.
        response.set_content_provider(ANNOUNCED, "text/plain", [&](std::size_t, std::size_t, httplib::DataSink& sink) {
            static const std::string piece(64'000, 'x');
            if (!sink.write(piece.data(), piece.size())) return false;
            sent += piece.size();
            return true;
        });
    });
    const auto reply = fetch({.url = server.url("/"), .maxReplyBytes = LIMIT});
    EXPECT_EQ(reply.error, "the reply is longer than 200000000 bytes");
    EXPECT_EQ(reply.body.size(), 0U);
    // What the sockets' buffers take before the client hangs up, and nothing like the limit.
    EXPECT_LT(sent, LIMIT / 8);
}

TEST(CurlHttp, FollowsRedirectsButSpeaksOnlyHttp) {
    const LoopbackServer server(answer);
    const auto followed = fetch({.url = server.url("/go?to=/echo")});
    EXPECT_TRUE(followed.ok());
    // The reply carries the address it finally came from, not the one that was asked for.
    EXPECT_EQ(followed.url, server.url("/echo"));

    // The first address names the forbidden scheme itself, the others arrive by redirect, so both
    // entrances are covered. Nothing is expected to listen on port 1, but an attempt to connect
    // would give a different error from the one about the protocol.
    for (const std::string& url : {std::string("file:///etc/passwd"), server.url("/go?to=file:///etc/passwd"),
                                   server.url("/go?to=ftp://127.0.0.1:1/")}) {
        EXPECT_THAT(fetch({.url = url}).error, HasSubstr("not supported or disabled")) << url;
    }
}

TEST(CurlHttp, VerifiesTheCertificateAndStaysOnTls) {
    const LoopbackServer server(answer, LoopbackServer::Security::TLS);
    const LoopbackServer plain(answer);
    const std::string trusted = server.certificateFile();

    EXPECT_TRUE(fetch({.url = server.url("/echo")}, trusted).ok());
    EXPECT_THAT(fetch({.url = server.url("/echo")}).error, HasSubstr("certificate"));
    // Same server and same certificate file, reached by another name, so the host name is the one
    // thing left to object to.
    EXPECT_THAT(fetch({.url = "https://localhost:" + std::to_string(server.port()) + "/echo"}, trusted).error,
                HasSubstr("host name"));
    // Plain HTTP is fine as a first address, as the other tests show, but a request that began on
    // TLS may not be redirected down to it.
    EXPECT_THAT(fetch({.url = server.url("/go?to=" + plain.url("/echo"))}, trusted).error,
                HasSubstr("not supported or disabled"));
}

TEST(CurlHttp, ADroppedRequestIsNeverAnsweredAndACallbackMaySendAgain) {
    std::atomic<int> received = 0;
    const LoopbackServer server([&](const auto&, auto&) { ++received; });
    CurlHttp http;
    const HttpRequest request{.url = server.url("/")};
    const auto poll = [&] { http.poll(); };

    auto dropped = http.send(request, [](const auto&) { ADD_FAILURE() << "answered after it was dropped"; });
    std::string order;
    Subscription handle = http.send(request, [&](const auto&) {
        // Replaces the subscription of the callback that is running. The next line still uses the
        // captured `order`, so the callback must outlive the loss of its own handle.
        handle = http.send(request, [&](const auto&) { order += "second"; });
        order += "first ";
    });
    // Cancelled before the first poll, so of the three requests sent in this test the server sees
    // two.
    dropped.cancel();

    ASSERT_TRUE(support::pollUntil(poll, [&] { return order.ends_with("second"); }));
    EXPECT_EQ(order, "first second");
    EXPECT_EQ(received, 2);
}

}  // namespace
}  // namespace platform
