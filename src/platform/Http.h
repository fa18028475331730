#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Subscription.h"

namespace platform {

enum class HttpMethod { GET, POST };

struct HttpRequest {
    /// Room for a word or a form of a few fields, which is all that most of the servers' replies hold.
    static constexpr std::size_t SHORT_REPLY_BYTES = 4096;

    std::string url;  ///< http or https, with its query already encoded.
    HttpMethod method = HttpMethod::GET;
    std::string body;  ///< Sent with POST only.
    std::string contentType = "application/x-www-form-urlencoded";
    /// The longest body that this request can rightly receive. A longer one fails the request, and no more than this
    /// is ever held for it. A caller that expects more than a short reply says how much.
    std::size_t maxReplyBytes = SHORT_REPLY_BYTES;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no status line arrived.
    std::string body;
    std::string error;  ///< Why no whole reply arrived; empty when one did, whatever its status.
    std::string url;    ///< Where the reply came from, after redirects.

    /// A whole reply with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// An HTTP client that never blocks. It follows redirects and leaves time-outs to the caller.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Starts a request. `onDone` runs once, from a later `poll`, unless the handle was dropped first.
    virtual Subscription send(HttpRequest request, Callback onDone) = 0;

    /// Moves the transfers on and delivers the finished ones. The frame loop calls it; game code does not.
    virtual void poll() = 0;
};

}  // namespace platform
