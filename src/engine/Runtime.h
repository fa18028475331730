#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Subscription.h"
#include "engine/render/DrawList.h"

namespace engine {

class Container;
class Library;
class Playheads;
class TextField;

enum class EditKey { BACKSPACE, ENTER };

/// The display runtime: the tree, its clock and its input. It knows no window and no real time; its host feeds it
/// both, so it runs the same on a screen and in a test. One runtime lives at a time, and display objects that have a
/// timeline must not outlive it.
class Runtime {
public:
    static constexpr int DEFAULT_FRAME_RATE = 24;

    explicit Runtime(Library& library);
    ~Runtime();
    static Runtime& current();

    Library& library();
    Playheads& playheads();
    /// The root of the tree, in stage units.
    Container& stage();

    /// At 0 no clip moves and no per-frame handler runs, while input, timers and drawing go on.
    int frameRate() const;
    void setFrameRate(int frameRate);

    /// Runs `handler` in every tick from the next one on, in the order of registration.
    Subscription onFrame(std::function<void()> handler);
    Subscription setTimeout(double milliseconds, std::function<void()> handler);
    Subscription setInterval(double milliseconds, std::function<void()> handler);

    /// Has the renderer rasterise `visual` in the background, and keep that raster while the handle lives, for showing
    /// at `scale`. It is for costly pictures that are about to appear, such as those of the next page.
    Subscription prefetch(VisualPtr visual, double scale = 1);

    /// Where the pointer was last seen, in stage units.
    Point pointerPosition() const;
    /// The container that would take a press at `stagePoint`, or null.
    Container* pick(Point stagePoint) const;
    /// The editable field that has the keyboard, or null.
    TextField* focus() const;

    /// Gets the text of every exception that ends a handler, and of faults such as an unknown label.
    void setErrorHandler(std::function<void(std::string_view)> handler);
    void reportError(std::string_view message);
    /// Runs `handler`; an exception ends only that handler and is reported.
    void guard(const std::function<void()>& handler);

    // For the host.

    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);
    /// The pointer left the window, or the finger the screen.
    void pointerLeave();
    void typeText(std::string_view text);
    void pressKey(EditKey key);

    /// Sets the time and fires the timers that are due, first in first out. Timers of 1 ms or less always count as
    /// due, so pointer callbacks have run before the next tick.
    void advanceTo(double milliseconds);
    /// What every host does between ticks: `poll`, which delivers replies and the ends of sounds, `advanceTo`, and
    /// `poll` again for what the timers sent. What arrived while the game stood still (suspended, or stalled by the
    /// system) so comes before the timers that fell due meanwhile, and a reply beats its own time-out.
    void deliverDue(double milliseconds, const std::function<void()>& poll) {
        guard(poll);
        advanceTo(milliseconds);
        guard(poll);
    }
    /// Advances the clips, runs their frame actions and then the per-frame handlers. Does nothing at frame rate 0.
    void tick();
    std::uint64_t tickCount() const;
    /// What the stage shows now.
    DrawList drawList() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
