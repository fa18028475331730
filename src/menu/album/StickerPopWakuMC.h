#pragma once

#include "engine/display/Clip.h"

namespace menu {

/// The large card of a sticker that the player owns.
class StickerPopWakuMC final : public engine::Clip {
public:
    using Clip::Clip;

    /// Fills the card and shows it.
    void setSticker(int stickerNo, bool newflg = false);
};

/// Puts a sticker's backing on the frame of its rarity, and lets a rare one shine.
void showRarity(engine::Clip& backing, engine::Clip& shine, int rarity);

}  // namespace menu
