#pragma once

#include <string>

namespace game {

/// Which stage a visit of the game screen plays, and how it came to it.
struct StageInfo {
    /// "ステージ3".
    std::string heading() const { return "ステージ" + std::to_string(number); }

    int number;
    std::string tag;
    bool isRetry;
    bool isTutorial;
};

}  // namespace game
