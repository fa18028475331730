/*
 * Keeps timers in the order they were set and fires the due ones when the host moves the time on.
 * The list holds weak references and the returned Subscription gets the shared one, so a timer
 * that nobody owns drops out at the next pass.
 */
#include "engine/clock/Timers.h"

namespace engine {
namespace {

constexpr double IMMEDIATE_DELAY = 1;
/// Keeps an immediate timer that always sets another from freezing the game.
constexpr int MAX_ROUNDS = 64;

}  // namespace

struct Timers::Timer : Subscription::Slot {
    double delay = 0;
    double dueTime = 0;
    bool repeats = false;
    std::function<void()> handler;
};

Subscription Timers::setTimeout(double delay, std::function<void()> handler) {
    return add(delay, false, std::move(handler));
}

Subscription Timers::setInterval(double period, std::function<void()> handler) {
    return add(period, true, std::move(handler));
}

Subscription Timers::add(double delay, bool repeats, std::function<void()> handler) {
    auto timer = std::make_shared<Timer>();
    timer->delay = delay;
    timer->dueTime = now_ + delay;
    timer->repeats = repeats;
    timer->handler = std::move(handler);
    timers_.push_back(timer);
    return Subscription(std::move(timer));
}

void Timers::advanceTo(double now) {
    now_ = now;
    // Repeating timers take part in round 0 alone; later rounds pick up one-shots that handlers
    // have just set.
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        if (!fireDue(round == 0)) break;
    }
}

bool Timers::fireDue(bool repeatingToo) {
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& entry) {
        const auto timer = entry.lock();
        return !timer || !timer->active;
    });
    bool fired = false;
    // Handlers may add timers, so the loop walks a copy.
    const auto snapshot = timers_;
    for (const auto& entry : snapshot) {
        const auto timer = entry.lock();
        if (!timer || !timer->active || (timer->repeats && !repeatingToo)) continue;
        if (timer->delay > IMMEDIATE_DELAY && timer->dueTime > now_) continue;
        fire(*timer);
        fired = true;
    }
    return fired;
}

void Timers::fire(Timer& timer) {
    if (timer.repeats) {
        timer.dueTime += timer.delay;
        // With a period of 100, due at 200 and fired at 250, the next is 300. Fired at 450, 300 is
        // already past, so it becomes 550.
        if (timer.dueTime <= now_) timer.dueTime = now_ + timer.delay;
        errors_.guard(timer.handler);
    } else {
        // Cleared before the call, so a nested advanceTo cannot fire it again.
        timer.active = false;
        errors_.guard(std::exchange(timer.handler, nullptr));
    }
}

}  // namespace engine
