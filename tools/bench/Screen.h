#pragma once

#include <map>

#include "Stopwatch.h"
#include "engine/render/Renderer.h"
#include "route/Session.h"

namespace bench {

using Times = std::vector<double>;

/// The time below which `fraction` of `times` lie.
double percentile(Times times, double fraction);

/// One frame, for the list of the slowest.
struct Frame {
    double milliseconds = 0;
    /// Of the tick; the rest is the drawing.
    double tickMilliseconds = 0;
    /// The stage or menu, or for a change of scene "from > to".
    std::string screen;
    /// Counted from the first frame of that screen or change.
    int number = 0;
};

/// Draws every frame of a session as the window would, and notes how long the tick and the drawing took.
class Screen {
public:
    /// A page turn is followed for this many frames, a second at the game's rate.
    static constexpr int TURN_FRAMES = 24;

    Screen(route::Session& session, int width);

    void draw();
    const engine::Image& frame() const { return renderer_.frame(); }
    /// The `count` slowest frames, slowest first.
    std::vector<Frame> slowest(std::size_t count) const;

    /// By stage or menu. Frames in which the curtain is to be seen are kept apart.
    std::map<std::string, Times> frames;
    /// By "from > to".
    std::map<std::string, Times> sceneChanges;
    /// The frames of the select screen and the album from the one that turns a page to a second after it.
    Times selectTurns;
    Times albumTurns;

private:
    void record();
    std::string screenName() const;
    void noteTurn(const std::string& screen, double time);
    void keep(Frame frame);

    route::Session& session_;
    engine::Viewport viewport_;
    engine::Renderer renderer_;
    Stopwatch watch_;

    std::string lastScreen_;
    int framesOnScreen_ = 0;
    /// The frames of a change of scene whose new screen is not yet known.
    std::vector<Frame> changingFrames_;
    int lastPage_ = 0;
    int framesSinceTurn_ = TURN_FRAMES;

    std::vector<Frame> slowest_;
};

}  // namespace bench
