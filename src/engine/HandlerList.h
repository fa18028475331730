#pragma once

#include <functional>
#include <vector>

#include "engine/ErrorReporter.h"
#include "engine/Subscription.h"

namespace engine {

/// Handlers in the order of registration. Each belongs to its `Subscription`, so cancelling frees what it captured.
template <class... Arguments>
class HandlerList {
public:
    using Handler = std::function<void(Arguments...)>;

    Subscription add(Handler handler) {
        dropCancelled();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots_.push_back(slot);
        return Subscription(std::move(slot));
    }

    /// Calls the handlers registered so far. They may add and cancel handlers, and even destroy the list.
    void dispatch(const ErrorReporter& errors, Arguments... arguments) {
        dropCancelled();
        const auto snapshot = slots_;
        for (const auto& entry : snapshot) {
            if (const auto slot = entry.lock(); slot && slot->active) {
                errors.guard([&] { slot->handler(arguments...); });
            }
        }
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };

    void dropCancelled() {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
    }

    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace engine
