#pragma once

#include <span>

namespace engine {
class Clip;
}

namespace game {

/// Fills a sticker box, the row of marks that tells which stickers of the stage being played are owned. The header,
/// the menu and the result each have one. The hidden stage shows none.
class StickerBox {
public:
    explicit StickerBox(engine::Clip& box) : box_(box) {}

    /// Sets the marks, with those of `justEarned` (global sticker numbers) standing out, and gives the number of
    /// stickers still missing.
    int showMarks(std::span<const int> justEarned = {});
    /// For the boxes of the pop-ups: shows the "complete" badge, or the button to the stickers still missing.
    void showMissing(int count);
    engine::Clip& missingButton();

private:
    engine::Clip& box_;
};

}  // namespace game
