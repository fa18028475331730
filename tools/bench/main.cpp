// Plays the routes as one game with drawing on, and prints what that took as "name value" lines.

#include <cstring>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Screen.h"
#include "route/Playthrough.h"

namespace {

using namespace bench;
using Files = std::vector<std::filesystem::path>;

constexpr int WIDTH = 640;
constexpr int HD_WIDTH = 1080;
// Odd, so that the median is the middle one of the measured times.
constexpr int REPEATS = 201;
constexpr const char* FIRST_FRAME_FLAG = "--first-frame";

// Flushed at once, so that a reader at the other end of a pipe gets each value when it is known,
// and keeps it if a later measurement fails.
void print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

// Each round has a stopwatch of its own, and storing the time falls outside it. The median keeps a
// few slow rounds, such as a first one with cold caches, from showing.
double medianTimeOf(const std::function<void()>& work, int repeats = REPEATS) {
    Times times;
    while (std::ssize(times) < repeats) {
        const Stopwatch watch;
        work();
        times.push_back(watch.milliseconds());
    }
    return percentile(times, 0.5);
}

/// Starts this program again, to draw the first frame and end.
void runToFirstFrame() {
    const char* const arguments[]{"bench", FIRST_FRAME_FLAG, nullptr};
    pid_t child = 0;
    int status = 0;
    // The link in /proc leads to the running binary, wherever it was started from, so no path has
    // to be known; this ties the program to Linux.
    const bool ran =
        posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
    // Waiting for the child makes the measured time cover its whole life, from the start through
    // the first frame to the end. A status other than 0 means a failure exit or a signal.
    if (!ran || waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("cannot time the start");
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes. It is the peak since this process began, and children
    // are left out.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Listing {
    bool byScreen = false;
    // 0 leaves out the list of slow frames, while the list of scene changes then falls back to 8
    // entries.
    std::size_t slowest = 0;
};

// The leading # sets these lines apart from the "name value" lines that print writes.
void printTimes(std::string_view name, const Times& times) {
    fmt::print("# {:<16} median {:5.2f}  p99 {:6.2f}  max {:6.1f}\n", name, percentile(times, 0.5),
               percentile(times, 0.99), percentile(times, 1));
}

void list(const Screen& screen, const Listing& listing) {
    if (listing.byScreen) {
        for (const auto& [name, times] : screen.frames)
            printTimes(name, times);
        printTimes("select turns", screen.selectTurns);
        printTimes("album turns", screen.albumTurns);
        // The time comes first in the pair, so that plain sorting puts the longest change on top.
        std::vector<std::pair<double, std::string>> changes;
        for (const auto& [name, times] : screen.sceneChanges)
            changes.emplace_back(percentile(times, 1), name);
        std::ranges::sort(changes, std::greater{});
        // Limited to the present size, as resize would otherwise pad the list with empty entries.
        changes.resize(std::min<std::size_t>(changes.size(), listing.slowest > 0 ? listing.slowest : 8));
        for (const auto& [longest, name] : changes)
            fmt::print("# change {:<40} max {:6.1f}\n", name, longest);
    }
    for (const Frame& frame : screen.slowest(listing.slowest)) {
        fmt::print("# slow {:7.1f} ms (tick {:6.1f})  {} frame {}\n", frame.milliseconds, frame.tickMilliseconds,
                   frame.screen, frame.number);
    }
}

/// Answers the time of every frame outside the scene changes.
Times play(route::Session& session, const Screen& screen, const Files& files, const Listing& listing) {
    route::Playthrough game(session, files);
    game.playRoutes();
    game.browseAlbum();
    list(screen, listing);
    // Merged frame by frame, so a percentile of the result weighs each screen by how long it was
    // shown.
    Times all;
    for (const auto& [name, times] : screen.frames)
        all.insert(all.end(), times.begin(), times.end());
    return all;
}

Times sceneChangesOf(const Screen& screen) {
    Times all;
    for (const auto& [name, times] : screen.sceneChanges)
        all.insert(all.end(), times.begin(), times.end());
    return all;
}

void measure(const Files& files, const Listing& listing) {
    route::Session session;
    Screen screen(session, WIDTH);
    const Times all = play(session, screen, files, listing);

    double slowestMedian = 0;
    // Takes the worst stage rather than an average, so a slow one cannot hide among quick ones.
    // Menus are passed over, and without a stage the value stays 0.
    for (const auto& [name, times] : screen.frames) {
        if (name.starts_with("STAGE_")) slowestMedian = std::max(slowestMedian, percentile(times, 0.5));
    }
    // Copying a picture of the same size serves as a yardstick for the machine: a median of 3 ms
    // against a copy of 0.1 ms prints as 30.
    std::vector<std::uint32_t> copy = screen.frame().pixels;
    const double memcpyTime =
        medianTimeOf([&] { std::memcpy(copy.data(), screen.frame().pixels.data(), copy.size() * sizeof copy[0]); });

    print("frame_median_ms", slowestMedian);
    print("frame_median_x_memcpy", slowestMedian / memcpyTime);
    print("frame_p99_ms", percentile(all, 0.99));
    // Draws with no tick in between, so the picture stays the same. It bypasses the session's
    // hooks and adds nothing to the noted frames.
    print("still_frame_ms", medianTimeOf([&] { screen.draw(); }));
    print("scene_change_max_ms", percentile(sceneChangesOf(screen), 1));
    print("select_turn_max_ms", percentile(screen.selectTurns, 1));
    print("album_turn_max_ms", percentile(screen.albumTurns, 1));
    // Has to come before the run at the larger width, whose memory would raise the peak.
    print("peak_rss_mb", peakMegabytes());
}

void measureHd(const Files& files, const Listing& listing) {
    // A new session and Screen, so that the times of the smaller run do not mix with these.
    route::Session session;
    Screen screen(session, HD_WIDTH);
    print("hd_frame_p99_ms", percentile(play(session, screen, files, listing), 0.99));
}

}  // namespace

int main(int argc, char** argv) {
    Files files;
    bool firstFrame = false;
    Listing listing;
    bool skipHd = false;
    CLI::App app{"Measures the game's speed and memory."};
    // Exactly one of the two must be given: files to play, or the flag that the program passes to
    // its own child.
    auto* what = app.add_option_group("what to measure")->require_option(1);
    what->add_option("FILE", files, "files of routes, the tutorial's among them");
    what->add_flag(FIRST_FRAME_FLAG, firstFrame, "draw the first frame and end");
    app.add_flag("--by-screen", listing.byScreen,
                 "also list each stage and menu, the page turns and the scene changes");
    app.add_option("--slowest", listing.slowest, "also list this many of the slowest frames");
    app.add_flag("--no-hd", skipHd, "leave out the second run, at 1080 x 1890");
    CLI11_PARSE(app, argc, argv);
    try {
        // The child's branch. It prints no values, since its output goes to the same place as the
        // parent's.
        if (firstFrame) {
            route::Session session;
            Screen screen(session, WIDTH);
            session.frame();
            return EXIT_SUCCESS;
        }
        // Five rounds only, as each one starts a whole process.
        print("start_ms", medianTimeOf(runToFirstFrame, 5));
        measure(files, listing);
        if (!skipHd) measureHd(files, listing);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
