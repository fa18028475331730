#pragma once

#include <cstddef>
#include <functional>

#include "engine/Subscription.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Subscription.h"

namespace save {

/// The transfer's HTTP client: one form at a time, posted to the API server. It logs nothing of what it carries.
class MyHTTP {
public:
    static constexpr int TIMEOUT_MS = 5000;

    /// `reply` holds the body's variables and how the request ended: "as_stat" 1, 8 or 9 with "http_stat" "complete",
    /// "timeout" or "error".
    using Callback = std::function<void(platform::Form reply)>;

    explicit MyHTTP(platform::Platform platform) : platform_(platform) {}

    /// Posts to a path below the host. False while another request is in flight: this one is then dropped.
    /// A reply longer than `maxReplyBytes` ends the request as an error does.
    bool _request(std::string_view url_usiro, platform::FormFields req_para, Callback call_func,
                  std::size_t maxReplyBytes = platform::HttpRequest::SHORT_REPLY_BYTES);
    bool isBusy() const { return setuzokuchu_; }

    /// Whether a reply arrived and the server agreed.
    static bool succeeded(platform::Form reply);

private:
    void finish(platform::Form reply);

    platform::Platform platform_;
    bool setuzokuchu_ = false;
    Callback callFunc_;
    platform::Subscription load_;
    engine::Subscription timeoutTimer_;
};

}  // namespace save
