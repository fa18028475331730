#pragma once

#include <deque>
#include <functional>

namespace standin {

/// Holds the phone's answers back until the next `poll`, so that none arrives inside the call that caused it.
class EventQueue {
public:
    void post(std::function<void()> event) { events_.push_back(std::move(event)); }
    void poll();

private:
    std::deque<std::function<void()>> events_;
};

}  // namespace standin
