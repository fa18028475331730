#pragma once

#include "engine/display/Clip.h"

namespace menu {

class StickerMC;

/// One page of the album: four rows of four cells, about its origin.
class StickerListMC final : public engine::Clip {
public:
    static constexpr int ONE_LINE_MAX = 4;
    static constexpr int ONE_LIST_STICKER_MAX = 16;

    /// Fills page `listNo`. On the last one the spare cells are hidden and the last row is centred.
    explicit StickerListMC(int listNo);

    /// The sticker whose cell was tapped, or 0. The owner clears it.
    int stickerPopCallFlg = 0;

private:
    StickerMC& cell(int number) const;
    void fill(StickerMC& cell, int stickerNo);
    void listEnd(int shown);
};

}  // namespace menu
