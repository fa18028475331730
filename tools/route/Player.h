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
    Player(const Route& route, const Options& options);

    /// Answers the failure, with its file and line, or nothing.
    std::optional<std::string> play();
    int frameCount() const { return session_.frameCount(); }

private:
    using Words = std::vector<std::string>;

    void run(const std::string& text);

    void startStage(const std::string& tag);
    void startTutorial();
    void enterStage();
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
    Session session_;
    Driver driver_;
    Shots shots_;
    const Command* command_ = nullptr;
    int stageNo_ = 0;
    int framesSinceShot_ = 0;
    bool hasShotCutIn_ = false;
};

}  // namespace route
