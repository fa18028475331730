#pragma once

#include <functional>
#include <vector>

#include "engine/ErrorReporter.h"
#include "engine/Subscription.h"

namespace engine {

/// One-shot and repeating timers on a time that the host sets, in milliseconds.
class Timers {
public:
    explicit Timers(const ErrorReporter& errors) : errors_(errors) {}

    Subscription setTimeout(double delay, std::function<void()> handler);
    Subscription setInterval(double period, std::function<void()> handler);

    /// Fires the due timers in the order they were set. A repeating one fires once however late it is. Timers of 1 ms
    /// or less are always due, even the one-shots that are set meanwhile.
    void advanceTo(double now);

private:
    struct Timer;

    Subscription add(double delay, bool repeats, std::function<void()> handler);
    /// Answers whether any timer fired.
    bool fireDue(bool repeatingToo);
    void fire(Timer& timer);

    const ErrorReporter& errors_;
    std::vector<std::weak_ptr<Timer>> timers_;
    double now_ = 0;
};

}  // namespace engine
