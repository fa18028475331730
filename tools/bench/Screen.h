#pragma once

#include <map>

#include "Stopwatch.h"
#include "engine/render/Renderer.h"
#include "route/Session.h"

namespace bench {

using Times = std::vector<double>;

/// The time below which `fraction` of `times` lie.
double percentile(Times times, double fraction);

/// Draws every frame of a session as the window would, and notes how long the tick and the drawing took.
class Screen {
public:
    Screen(route::Session& session, int width);

    void draw();
    const engine::Image& frame() const { return renderer_.frame(); }

    /// By stage or menu. Frames in which the curtain is to be seen are kept apart.
    std::map<std::string, Times> frames;
    Times sceneChanges;

private:
    void record();

    route::Session& session_;
    engine::Viewport viewport_;
    engine::Renderer renderer_;
    Stopwatch watch_;
};

}  // namespace bench
