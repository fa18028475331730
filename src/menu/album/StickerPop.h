#pragma once

#include <vector>

#include "shell/BasePop.h"

namespace menu {

/// Shows one sticker as a large card: its title if it is owned, else how to get it. It cannot browse or share yet.
class StickerPop : public shell::BasePop {
public:
    StickerPop();

    /// Sets the stickers to browse, and those of them that carry the "new" mark.
    void setStickerArr(const std::vector<int>& /*stickers*/ = {}, const std::vector<int>& /*newStickers*/ = {}) {}
    /// Browses the stage's missing stickers. False when there are none.
    bool setHintStickerArr(int stageNo);
    void _open(int stickerNo);
    void _loop();

    /// The sticker whose share button was pressed, or 0. The owner clears it.
    int openShareFlg = 0;
};

}  // namespace menu
