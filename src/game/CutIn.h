#pragma once

#include <functional>

#include "game/StageInfo.h"

namespace engine {
class Clip;
}
namespace shell {
class Main;
}

namespace game {

/// The card that announces a stage on its first play: it waits, plays, holds and fades.
class CutIn {
public:
    /// The moments that the game screen acts on, in order.
    struct Moments {
        std::function<void()> playing, played, held, halfFaded, gone;
    };

    CutIn(shell::Main& main, engine::Clip& cutInMC, const StageInfo& info, Moments moments);

    /// One frame.
    void advance();
    /// Takes the card away without a moment being reported.
    void dismiss();
    bool isRunning() const { return phase_ != Phase::GONE; }

private:
    enum class Phase { GONE, WAIT, PLAY, HOLD, FADE };

    bool hasCounted(int frames);
    void watchAnimation();
    void fade();

    shell::Main& main_;
    engine::Clip& cutInMC_;
    engine::Clip& animation_;
    Moments moments_;
    Phase phase_ = Phase::WAIT;
    int count_ = 0;
};

}  // namespace game
