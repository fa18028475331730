#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Keeps a callback registered: dropping, overwriting or cancelling the handle ends the registration at once, even
/// from inside the callback. It may outlive whatever it was registered with.
class [[nodiscard]] Subscription {
public:
    /// The record that the handle and the dispatcher share.
    struct Slot {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        slot_ = std::move(other.slot_);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto slot = std::exchange(slot_, nullptr)) slot->active = false;
    }
    /// False once cancelled, and once a one-shot timer has begun to fire.
    bool isActive() const { return slot_ && slot_->active; }

private:
    std::shared_ptr<Slot> slot_;
};

}  // namespace engine
