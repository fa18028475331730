#pragma once

#include "engine/display/Clip.h"

namespace game {

/// The panel inside the result pop-up: the ending's picture, the logo with its effect, and the buttons that lead on.
/// The logo, the effect and the buttons wait hidden until they are asked for.
class StageResultBase : public engine::Clip {
public:
    /// Makes `art` the picture of the ending.
    void showEnding(std::shared_ptr<engine::Clip> art);
    /// Plays that picture with everything in it.
    void startShAnim();
    void startTitleLogoAnim();
    virtual bool isTitleLogoOver() const = 0;
    /// Brings in the buttons.
    virtual void btnVisible();
    void _remove();

    engine::Clip& titleMC = clip("_titleMC");
    engine::Clip& _retryBtn = clip("_retryBtn");
    engine::Clip& _stageBtn = clip("_stageBtn");

protected:
    explicit StageResultBase(std::string_view symbolName);

private:
    engine::Clip& shMC = clip("_shMC");
    engine::Clip& adWakuMC = clip("_adwakuMC");
    engine::Clip& effectMC = clip("_effectMC");
};

}  // namespace game
