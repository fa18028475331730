#pragma once

#include <filesystem>
#include <optional>

#include "Driver.h"
#include "Route.h"
#include "Session.h"
#include "Shots.h"

namespace route {

struct Options {
    /// Where contact sheets go; empty for none.
    std::filesystem::path shots;
    int pauseEvery = 0;
};

/// Plays one route: turns each of its commands into the driver's moves and checks.
class Player {
public:
    /// Takes the app from wherever it is into a stage.
    using Entrance = std::function<void(int stageNo)>;

    /// Without an `entrance` the route has the session to itself. With one it is part of a longer game, in which
    /// stickers may have been earned before.
    Player(const Route& route, const Options& options, Session& session, Entrance entrance = {});
    ~Player();

    /// Answers the failure, with its file and line, or nothing.
    std::optional<std::string> play();

private:
    using Words = std::vector<std::string>;

    void run(const std::string& text);

    void startStage(const std::string& tag);
    void startTutorial();
    void retry();
    void wait(int frames);
    bool isAtRest(const engine::Clip& clip) const;
    void untilClip(const std::string& path, const std::string& state, const std::function<bool(engine::Clip&)>& holds);
    void untilLabel(const std::string& path, const std::string& label);
    void expectEnd(const std::string& tag);
    void expectItems(const Words& numbers);
    void expectVisible(const std::string& path, bool visible);
    void expectSticker(int slot, bool owned);

    void watchResult();
    void shootNowAndThen();
    void shoot();

    const Route& route_;
    const Options& options_;
    Session& session_;
    Entrance entrance_;
    /// The session's own hook, which this one calls and puts back.
    std::function<void()> afterFrame_;
    Driver driver_;
    Shots shots_;
    const Command* command_ = nullptr;
    int stageNo_ = 0;
    int framesSinceShot_ = 0;
    bool hasShotCutIn_ = false;
};

}  // namespace route
