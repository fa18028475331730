// Plays walkthroughs, or a random player, through the whole app without a window. See docs/routes.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Monkey.h"
#include "Player.h"
#include "Playthrough.h"

namespace {

// Prints each result as it comes and keeps the counts from which `main` takes its exit status.
struct Score {
    void pass(const std::string& name, const std::string& detail) {
        fmt::print("ok    {} ({})\n", name, detail);
        ++passed;
    }
    void fail(const std::string& name, const std::string& why) {
        fmt::print("FAIL  {}: {}\n", name, why);
        ++failed;
    }

    int passed = 0;
    int failed = 0;
};

// A failure that `play` returns costs only its route. An exception, such as from an unreadable
// file, ends the whole file and is scored under the file's name.
void playFile(const std::filesystem::path& file, const route::Options& options, Score& score) try {
    for (const route::Route& route : route::readRoutes(file)) {
        // Each route starts on an empty save of its own. The session is declared before the
        // player, which refers to it and must be destroyed first.
        route::Session session;
        route::Player player(route, options, session);
        if (const auto failure = player.play()) {
            score.fail(route.name, *failure);
        } else {
            score.pass(route.name, fmt::format("{} frames", session.frameCount()));
        }
        // Shows each result at once even when the output goes to a pipe, where it would be
        // buffered.
        std::fflush(stdout);
    }
} catch (const std::exception& error) {
    score.fail(file.filename().string(), error.what());
}

// All routes share one session here, so the first failure ends the game and is the only result.
void playThrough(const std::vector<std::filesystem::path>& files, Score& score) try {
    route::Session session;
    route::Playthrough(session, files).playToTheCertificate();
    score.pass("the whole game", fmt::format("{} frames", session.frameCount()));
} catch (const std::exception& error) {
    score.fail("the whole game", error.what());
}

void playMonkey(unsigned seed, int frames, Score& score) {
    const std::string name = fmt::format("monkey {}", seed);
    // Declared outside the `try` so that the handler can still ask for the report. If the
    // constructor throws, the optional stays empty and the message says `at start-up`.
    std::optional<route::Monkey> monkey;
    try {
        monkey.emplace(seed).play(frames);
        score.pass(name, monkey->report());
    } catch (const std::exception& error) {
        score.fail(name, fmt::format("{} ({})", error.what(), monkey ? monkey->report() : "at start-up"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    route::Options options;
    std::optional<unsigned> seed;
    int frames = 10000;
    bool wholeGame = false;

    CLI::App app{"Plays walkthroughs through the whole app, by pointer events alone."};
    // Exactly one of the two must be given: files of routes or a seed.
    auto* what = app.add_option_group("what to play")->require_option(1);
    what->add_option("FILE", files, "files of routes");
    auto* monkey = what->add_option("--monkey", seed, "a random player, with this seed");
    app.add_option("--frames", frames, "how long the random player plays")->check(CLI::PositiveNumber)->needs(monkey);
    app.add_option("--shots", options.shots, "write contact sheets of each route into this folder")->excludes(monkey);
    app.add_option("--pause-every", options.pauseEvery, "open and close the menu every so many stage frames")
        ->check(CLI::PositiveNumber)
        ->excludes(monkey);
    app.add_flag("--whole-game", wholeGame, "play the routes as one game, from an empty save to the certificate")
        ->excludes(monkey);
    // The macro returns from `main` itself on a bad command line, and also after printing the
    // help.
    CLI11_PARSE(app, argc, argv);

    Score score;
    // With a seed there are no files and `--whole-game` is excluded, so the loop below has nothing
    // to do.
    if (seed) playMonkey(*seed, frames, score);
    if (wholeGame) {
        playThrough(files, score);
    } else {
        for (const auto& file : files)
            playFile(file, options, score);
    }
    fmt::print("{} passed, {} failed\n", score.passed, score.failed);
    // One failure is enough for exit status 1, so that scripts can tell.
    return score.failed == 0 ? 0 : 1;
}
