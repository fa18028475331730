/*
 * Posts a form and answers its callback once, whichever comes first: the response, an error or the
 * timer. `_request` marks the object busy and keeps the callback; `finish` is the one way back to
 * idle.
 */
#include "save/MyHTTP.h"

#include <utility>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "platform/HostUrl.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "save/Value.h"
#include "tarnkit/utility/Random.h"
#include "tarnkit/utility/Str.h"

namespace save {

namespace {

constexpr int XRAM_MAX = 10000;

platform::Form replyOf(const platform::HttpResponse& response) {
    if (!response.error.empty()) return {{"as_stat", "9"}, {"http_stat", "error"}};
    platform::Form reply = platform::decodeForm(tarnkit::Str::trim(response.body));
    reply.insert({{"as_stat", "1"}, {"http_stat", "complete"}});  // The body's own variables win.
    return reply;
}

}  // namespace

bool MyHTTP::_request(std::string_view url_usiro, platform::FormFields req_para, Callback call_func,
                      std::size_t maxReplyBytes) {
    if (setuzokuchu_) return false;

    const std::string path =
        fmt::format("/{}?xram={}&xtime={}", url_usiro, tarnkit::Random::range(1, XRAM_MAX), platform_.clock.unixMs());
    load_ = platform_.http.send({.url = platform::urlOnHost(platform_.settings.apiHost, path),
                                 .method = platform::HttpMethod::POST,
                                 .body = platform::encodeForm(req_para),
                                 .maxReplyBytes = maxReplyBytes},
                                [this](const platform::HttpResponse& response) { finish(replyOf(response)); });
    timeoutTimer_ = engine::Runtime::current().setTimeout(TIMEOUT_MS, [this] {
        finish({{"as_stat", "8"}, {"http_stat", "timeout"}});
    });
    callFunc_ = std::move(call_func);
    setuzokuchu_ = true;
    return true;
}

// Both are needed: "as_stat" can be 1 for a reply in which the server declines. The form is taken
// by value because `[]` adds an empty entry for a missing key.
bool MyHTTP::succeeded(platform::Form reply) {
    return Value(reply["as_stat"]).toNumber() == 1 && reply["res_stat"] == "ok";
}

// All state is cleared and the callback moved out before it is called, so it may start the next
// request itself. Cancelling both sources keeps a late response from ending that next request.
void MyHTTP::finish(platform::Form reply) {
    setuzokuchu_ = false;
    load_.cancel();
    timeoutTimer_.cancel();
    if (const Callback callback = std::exchange(callFunc_, {})) callback(std::move(reply));
}

}  // namespace save
