#include "standin/InProcessHttp.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace standin {

void InProcessHttp::releaseHung() {
    due_.insert(due_.end(), hung_.begin(), hung_.end());
    hung_.clear();
}

int InProcessHttp::inFlight() const {
    const auto wanted = [](const Transfer& transfer) { return !transfer.onDone.expired(); };
    return static_cast<int>(std::ranges::count_if(due_, wanted) + std::ranges::count_if(hung_, wanted));
}

platform::Subscription InProcessHttp::send(platform::HttpRequest request, Callback onDone) {
    Fate fate = Fate::ANSWER;
    if (!script_.empty()) {
        fate = script_.front();
        script_.pop_front();
    }
    requests.push_back(request);
    auto callback = std::make_shared<Callback>(std::move(onDone));
    (fate == Fate::HANG ? hung_ : due_).push_back({std::move(request), callback, fate});
    return platform::Subscription(std::move(callback));
}

void InProcessHttp::poll() {
    // What a callback sends waits for the next poll, and so does the rest when a callback throws.
    for (auto count = due_.size(); count > 0; --count) {
        const Transfer transfer = std::move(due_.front());
        due_.pop_front();
        if (const auto onDone = transfer.onDone.lock()) (*onDone)(answer(transfer));
    }
}

platform::HttpResponse InProcessHttp::answer(const Transfer& transfer) const {
    platform::HttpResponse response{.error = "Could not connect to the server"};
    if (handler && transfer.fate != Fate::FAIL) response = handler(transfer.request);
    if (response.url.empty()) response.url = transfer.request.url;
    // As the real client does, so that a request whose limit is too small for its reply fails here too.
    if (const std::size_t limit = transfer.request.maxReplyBytes; response.body.size() > limit) {
        response.body = {};
        response.error = fmt::format("the reply is longer than {} bytes", limit);
    }
    return response;
}

}  // namespace standin
