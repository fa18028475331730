#pragma once

#include <string>

namespace shell {
class Main;
}

namespace game {

/// The music with which a stage starts: the main tune, or the stage's own.
class StageMusic {
public:
    StageMusic(shell::Main& main, std::string tag, bool hasOwnMusic)
        : main_(main), tag_(std::move(tag)), hasOwnMusic_(hasOwnMusic) {}

    void onCutInPlaying() const;
    void onCutInPlayed() const;
    void onRetry() const;

private:
    bool isSilent() const;
    void playOwn() const;

    shell::Main& main_;
    std::string tag_;
    bool hasOwnMusic_;
};

}  // namespace game
