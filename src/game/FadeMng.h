#pragma once

#include "engine/display/DisplayObject.h"

namespace game {

/// The phases of a fade, in order. `RETURN`, `ANIMSTART` and `END` last exactly one frame each.
enum FadeMode {
    FADE_MODE_NON,
    FADE_MODE_START,
    FADE_MODE_UP,
    FADE_MODE_RETURN,  ///< The screen is fully covered: swap the scenery.
    FADE_MODE_DOWN,
    FADE_MODE_ANIMSTART,  ///< The cover thins: start what lies beneath.
    FADE_MODE_ANIMAFTERDOWN,
    FADE_MODE_END,  ///< The cover has gone.
};

/// Fades a full-screen cover in and out again. Levels above 1 are drawn as 1, which holds the full cover for a while.
class FadeMng {
public:
    /// Hides the cover, which must outlive the fade.
    explicit FadeMng(engine::DisplayObject& fadeMC);

    /// Does nothing unless the mode is `FADE_MODE_NON`.
    void fadeStart(double fadeSpeed = 0.05, double fadeMax = 1.5, double animStartPoint = 0.7);
    /// One frame.
    void fadeloop();
    FadeMode GetFadeMode() const { return fadeMode_; }

private:
    /// Answers the new level.
    double changeLevel(double by);

    engine::DisplayObject& fadeMC_;
    FadeMode fadeMode_ = FADE_MODE_NON;
    double fadeSpeed_ = 0;
    double fadeMax_ = 0;
    double animStartPoint_ = 0;
};

}  // namespace game
