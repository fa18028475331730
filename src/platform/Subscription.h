#pragma once

#include <memory>
#include <utility>

namespace platform {

/// Owns a callback that somebody else holds weakly. Dropping, replacing or cancelling the handle ends the calls,
/// also from inside the callback, and the handle may outlive whatever issued it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : callback_(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { callback_.reset(); }

private:
    std::shared_ptr<void> callback_;
};

}  // namespace platform
