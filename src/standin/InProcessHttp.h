#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/Http.h"

namespace standin {

/// HTTP without a network: a function answers each request at the first `poll` after it was sent. A reply longer than
/// its request's `maxReplyBytes` fails, as with the real client.
class InProcessHttp final : public platform::Http {
public:
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    /// The next `count` requests fail as with no connection, without reaching the handler.
    void failNext(int count = 1) { script_.insert(script_.end(), count, Fate::FAIL); }
    /// The next `count` requests wait until `releaseHung`.
    void hangNext(int count = 1) { script_.insert(script_.end(), count, Fate::HANG); }
    /// Lets the next `poll` answer the requests that hang.
    void releaseHung();
    /// How many requests are neither answered nor cancelled.
    int inFlight() const;

    platform::Subscription send(platform::HttpRequest request, Callback onDone) override;
    void poll() override;

    Handler handler;                              ///< Without one the device is offline: every request fails.
    std::vector<platform::HttpRequest> requests;  ///< Every request sent, oldest first.

private:
    enum class Fate { ANSWER, FAIL, HANG };

    struct Transfer {
        platform::HttpRequest request;
        std::weak_ptr<Callback> onDone;
        Fate fate;
    };

    platform::HttpResponse answer(const Transfer& transfer) const;

    std::deque<Fate> script_;
    std::deque<Transfer> due_;
    std::deque<Transfer> hung_;
};

}  // namespace standin
