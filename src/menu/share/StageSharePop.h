#pragma once

#include "menu/share/SharingPop.h"

namespace menu {

/// Shares a stage's thumbnail, title and number.
class StageSharePop final : public SharingPop {
public:
    StageSharePop() : SharingPop("StageSharePop", "_stageShare.") {}

    void _open(int stageNo);
};

}  // namespace menu
