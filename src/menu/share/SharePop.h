#pragma once

#include "menu/share/SharingPop.h"

namespace menu {

/// Shares a sticker's card. `setSticker` follows each `_open`.
class SharePop final : public SharingPop {
public:
    SharePop() : SharingPop("SharePop") {}

    void _open() { openCommon(); }
    void setSticker(int stickerNo);
};

}  // namespace menu
