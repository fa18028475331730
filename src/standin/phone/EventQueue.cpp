#include "standin/phone/EventQueue.h"

namespace standin {

void EventQueue::poll() {
    // What an event posts waits for the next poll, and so does the rest when an event throws.
    for (auto count = events_.size(); count > 0; --count) {
        const auto event = std::move(events_.front());
        events_.pop_front();
        event();
    }
}

}  // namespace standin
