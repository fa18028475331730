#include "platform/desktop/FrameLoop.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopLifecycle.h"
#include "platform/desktop/Window.h"

namespace platform {

namespace {

/// The longest that a timer, a reply or the end of a sound waits to be noticed.
constexpr int ACTIVE_POLL_MS = 4;
constexpr int MINIMISED_POLL_MS = 250;

}  // namespace

FrameLoop::FrameLoop(Window& window, engine::Runtime& runtime, DesktopLifecycle& lifecycle, const Clock& clock,
                     std::function<void()> poll)
    : window_(window),
      runtime_(runtime),
      lifecycle_(lifecycle),
      clock_(clock),
      poll_(std::move(poll)),
      events_(window, runtime, lifecycle) {}

int FrameLoop::run() {
    while (!lifecycle_.exitCode()) {
        SDL_WaitEventTimeout(nullptr, idleMs());
        step();
    }
    return *lifecycle_.exitCode();
}

void FrameLoop::step() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        runtime_.guard([&] { events_.route(event); });
        if (lifecycle_.exitCode()) return;
        // What a press defers must have run before the release is seen, however quick the tap.
        runtime_.advanceTo(nowMs());
    }
    runtime_.deliverDue(nowMs(), poll_);
    runFrameIfDue();
    events_.followTextFocus();
}

double FrameLoop::nowMs() const {
    return static_cast<double>(clock_.elapsedMs());
}

void FrameLoop::runFrameIfDue() {
    // At frame rate 0 a tick does nothing, but the picture still follows input and timers.
    const int rate = runtime_.frameRate() > 0 ? runtime_.frameRate() : engine::Runtime::DEFAULT_FRAME_RATE;
    if (lifecycle_.exitCode() || !pacer_.startFrame(nowMs(), rate)) return;
    runtime_.tick();
    if (!lifecycle_.isMinimised()) window_.draw(runtime_.drawList());
}

int FrameLoop::idleMs() const {
    return lifecycle_.isMinimised() ? MINIMISED_POLL_MS : std::min(ACTIVE_POLL_MS, pacer_.waitMs(nowMs()));
}

}  // namespace platform
