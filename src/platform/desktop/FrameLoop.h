#pragma once

#include <functional>

#include "platform/desktop/EventRouter.h"
#include "platform/desktop/FramePacer.h"

namespace platform {

class Clock;

/// Runs a display runtime in a window: ticks at its frame rate and, between ticks, input, timers and replies.
class FrameLoop {
public:
    /// `poll` delivers what the outside world has ready.
    FrameLoop(Window& window, engine::Runtime& runtime, DesktopLifecycle& lifecycle, const Clock& clock,
              std::function<void()> poll);

    /// Returns the exit code once the app has quit.
    int run();

    /// One pass that never waits: input, timers, replies, and a frame if one is due.
    void step();

private:
    double nowMs() const;
    void runFrameIfDue();
    int idleMs() const;

    Window& window_;
    engine::Runtime& runtime_;
    DesktopLifecycle& lifecycle_;
    const Clock& clock_;
    std::function<void()> poll_;
    EventRouter events_;
    FramePacer pacer_;
};

}  // namespace platform
