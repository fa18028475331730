/*
 * Times each frame of a session through two hooks: one restarts the stopwatch before the frame,
 * and the other calls record after it. There the tick is read off, the frame drawn and the total
 * filed under its screen, while frames of a scene change wait until the new screen is known. Page
 * turns and the slowest frames are picked out along the way.
 */
#include "Screen.h"

#include <algorithm>
#include <thread>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "game/GameScene.h"
#include "menu/select/SelectScene.h"
#include "progress/Pro.h"
#include "stage/STAGE_BASE.h"

namespace bench {

namespace {

// Also the most that slowest() can give, whatever count it is asked for.
constexpr std::size_t SLOWEST_KEPT = 64;
constexpr double FRAME_MS = 1000.0 / engine::Runtime::DEFAULT_FRAME_RATE;
constexpr const char* SELECT = "SelectScene";
constexpr const char* ALBUM = "StickerScene";

}  // namespace

using shell::Main;

// Takes its own copy, because nth_element reorders it. The index is rounded down: of 201 times,
// 0.5 picks index 100, the exact middle, and of ten, 0.99 picks index 8, the second longest. A
// fraction of 1 gives the maximum, and more would point past the end.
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
    // Both hooks hold this, so the Screen must stay where it is while the session runs frames.
    session.beforeFrame = [this] { watch_ = {}; };
    session.afterFrame = [this] { record(); };
}

void Screen::draw() {
    renderer_.render(session_.runtime().drawList(), viewport_);
}

std::vector<Frame> Screen::slowest(std::size_t count) const {
    std::vector<Frame> frames = slowest_;
    std::ranges::sort(frames, std::greater{}, &Frame::milliseconds);
    frames.resize(std::min(count, frames.size()));
    return frames;
}

std::string Screen::screenName() const {
    if (const auto* game = session_.game()) return game->stage().symbolName();
    return std::string(shell::className(session_.scene()));
}

void Screen::record() {
    const double tick = watch_.milliseconds();
    draw();
    // Read before the pause below, which therefore does not count. After a frame longer than
    // FRAME_MS the pause is negative and ends at once.
    const double time = watch_.milliseconds();
    // The game shows a frame every 1/24 s, and the time between goes to rasters that are painted ahead. Frames
    // that follow one another at once would leave them none.
    if (renderer_.isPrefetching())
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME_MS - time));
    if (session_.isBehindCurtain() || !session_.scene()) {
        changingFrames_.push_back({time, tick, lastScreen_, static_cast<int>(changingFrames_.size()) + 1});
        return;
    }
    const std::string screen = screenName();
    // Taking the list out empties it, so the next change counts from 1 again. lastScreen_ must
    // still name the old screen here and is therefore updated after the loop.
    for (Frame& frame : std::exchange(changingFrames_, {})) {
        frame.screen = lastScreen_ + " > " + screen;
        sceneChanges[frame.screen].push_back(frame.milliseconds);
        keep(std::move(frame));
    }
    if (screen != lastScreen_) framesOnScreen_ = 0;
    lastScreen_ = screen;
    frames[screen].push_back(time);
    keep({time, tick, screen, ++framesOnScreen_});
    noteTurn(screen, time);
}

/// A turn shows in the page number, which both screens change in the frame that starts it.
void Screen::noteTurn(const std::string& screen, double time) {
    int page = 0;
    if (screen == SELECT)
        page = dynamic_cast<const menu::SelectScene&>(*session_.main().sceneController->startedScene()).pageNo();
    if (screen == ALBUM) page = session_.main().pro->lastStickerPage;
    const int before = std::exchange(lastPage_, page);
    // Page 0 stands for a screen without pages. Coming from one or going to one is no turn, and it
    // also ends the following of an earlier turn.
    if (before == 0 || page == 0) {
        framesSinceTurn_ = TURN_FRAMES;
        return;
    }
    // A step from page 2 to 3 sets the count to 0, so this frame and the next 23 are noted.
    if (page != before) framesSinceTurn_ = 0;
    if (framesSinceTurn_ >= TURN_FRAMES) return;
    ++framesSinceTurn_;
    (screen == SELECT ? selectTurns : albumTurns).push_back(time);
}

// Once the list is full, a frame must be slower than the fastest one kept to take its place; on a
// tie the older one stays.
void Screen::keep(Frame frame) {
    if (slowest_.size() == SLOWEST_KEPT) {
        const auto fastest = std::ranges::min_element(slowest_, {}, &Frame::milliseconds);
        if (fastest->milliseconds >= frame.milliseconds) return;
        *fastest = std::move(frame);
        return;
    }
    slowest_.push_back(std::move(frame));
}

}  // namespace bench
