#pragma once

#include "game/pop/StageResultBase.h"

namespace game {

/// The result panel of a bad ending.
class StageBad final : public StageResultBase {
public:
    StageBad() : StageResultBase("StageBad") {}

    bool isTitleLogoOver() const override { return titleMC.isOnLastFrame(); }

    void btnVisible() override {
        StageResultBase::btnVisible();
        _hintBtn.show();
    }

    engine::Clip& _hintBtn = clip("_hintBtn");
};

}  // namespace game
