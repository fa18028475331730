#pragma once

#include "engine/display/Clip.h"

namespace shell {

/// The ripple of one tap. It takes no taps itself, and waits off the screen to be used again.
class EffectMC final : public engine::Clip {
public:
    EffectMC();

    /// Plays at a point of its parent, above all its siblings.
    void startAnim(double x, double y);
    void stopAnim();
    /// Frees a ripple that has played to its end.
    void playLoop();
    bool isDisp() const { return _isDisp; }

private:
    bool _isDisp = false;
};

}  // namespace shell
