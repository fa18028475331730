/*
 * Drives a cover's alpha through a fade, one step for each call of fadeloop. The owner starts the
 * fade and then polls the mode each frame, acting on the modes that last a single frame.
 */
#include "game/FadeMng.h"

namespace game {

FadeMng::FadeMng(engine::DisplayObject& fadeMC) : fadeMC_(fadeMC) {
    fadeMC_.hide();
}

void FadeMng::fadeStart(double fadeSpeed, double fadeMax, double animStartPoint) {
    if (fadeMode_ != FADE_MODE_NON) return;
    fadeSpeed_ = fadeSpeed;
    fadeMax_ = fadeMax;
    animStartPoint_ = animStartPoint;
    fadeMode_ = FADE_MODE_START;
    fadeMC_.setAlpha(0);
    fadeMC_.show();
}

void FadeMng::fadeloop() {
    switch (fadeMode_) {
        case FADE_MODE_NON: break;
        case FADE_MODE_START:
            changeLevel(fadeSpeed_);
            fadeMode_ = FADE_MODE_UP;
            break;
        case FADE_MODE_UP:
            // With the defaults the level climbs by 0.05 a frame to 1.5, so the cover stays full
            // for about ten frames above 1.
            if (changeLevel(fadeSpeed_) < fadeMax_) break;
            fadeMC_.setAlpha(fadeMax_);
            fadeMode_ = FADE_MODE_RETURN;
            break;
        case FADE_MODE_RETURN: fadeMode_ = FADE_MODE_DOWN; break;
        case FADE_MODE_DOWN:
            if (changeLevel(-fadeSpeed_) <= animStartPoint_) fadeMode_ = FADE_MODE_ANIMSTART;
            break;
        case FADE_MODE_ANIMSTART: fadeMode_ = FADE_MODE_ANIMAFTERDOWN; break;
        case FADE_MODE_ANIMAFTERDOWN:
            if (changeLevel(-fadeSpeed_) > 0) break;
            fadeMC_.setAlpha(1);
            fadeMC_.hide();
            fadeMode_ = FADE_MODE_END;
            break;
        case FADE_MODE_END: fadeMode_ = FADE_MODE_NON; break;
    }
}

double FadeMng::changeLevel(double by) {
    // The level lives in the cover's alpha itself, so a maximum above 1 is reached only if the
    // alpha is stored unclamped.
    fadeMC_.setAlpha(fadeMC_.alpha() + by);
    return fadeMC_.alpha();
}

}  // namespace game
