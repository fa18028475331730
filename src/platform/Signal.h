#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Subscription.h"

namespace platform {

/// An event that calls its listeners in the order in which they connected.
/// A listener connected during an emit first hears the next one; a listener cancelled during it is not called.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Subscription(std::move(owned));
    }

    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& weak : snapshot) {
            if (const auto listener = weak.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace platform
