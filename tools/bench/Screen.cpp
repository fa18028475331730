#include "Screen.h"

#include <algorithm>

#include "game/GameScene.h"
#include "stage/STAGE_BASE.h"

namespace bench {

using shell::Main;

double percentile(Times times, double fraction) {
    if (times.empty()) return 0;
    const auto nth = times.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, nth);
    return *nth;
}

Screen::Screen(route::Session& session, int width) : session_(session) {
    const double scale = 1.0 * width / Main::stageWidth;
    viewport_ = {.width = width,
                 .height = width * Main::stageHeight / Main::stageWidth,
                 .stageToPixels = engine::Matrix::scaling(scale, scale)};
    session.beforeFrame = [this] { watch_ = {}; };
    session.afterFrame = [this] { record(); };
}

void Screen::draw() {
    renderer_.render(session_.runtime().drawList(), viewport_);
}

void Screen::record() {
    draw();
    const double time = watch_.milliseconds();
    if (session_.isBehindCurtain() || !session_.scene()) return sceneChanges.push_back(time);
    frames[session_.game() ? session_.game()->stage().symbolName() : std::string(shell::className(session_.scene()))]
        .push_back(time);
}

}  // namespace bench
