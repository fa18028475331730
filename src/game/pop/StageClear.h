/*
 * Extends the shared result panel with two more buttons, which appear together with the base's
 * own.
 */
#pragma once

#include "game/pop/StageResultBase.h"

namespace game {

/// The result panel of a clear.
class StageClear final : public StageResultBase {
public:
    StageClear() : StageResultBase("StageClear") {}

    // True on the last frame but one only: of 40 frames, on 39 but not on 40.
    bool isTitleLogoOver() const override { return titleMC.currentFrame() == titleMC.totalFrames() - 1; }

    void btnVisible() override {
        StageResultBase::btnVisible();
        _lineAtBtn.show();
        _shareBtn.show();
    }

    engine::Clip& _lineAtBtn = clip("_lineAtBtn");
    engine::Clip& _shareBtn = clip("_shareBtn");
};

}  // namespace game
