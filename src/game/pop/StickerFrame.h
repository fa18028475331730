#pragma once

#include <string>
#include <vector>

#include "game/MyMove.h"

namespace engine {
class Clip;
}

namespace game {

/// The card that slides into the result with the stickers earned in this play. It shows the first and counts the rest.
class StickerFrame {
public:
    /// Fills `frame` from the player's progress and keeps it hidden off to the right.
    explicit StickerFrame(engine::Clip& frame);

    /// The global numbers of the stickers earned, the new ones first.
    const std::vector<int>& stickers() const { return resultStickerArr; }
    /// Those of them that were not owned before.
    const std::vector<int>& newStickers() const { return resultnewStickerArr; }
    engine::Clip& button() const { return frame_; }

    /// `title`, cut with an ellipsis if it has more characters than the card holds.
    static std::string shortTitle(const std::string& title);

    void slideIn();
    void play_loop() { stickerMove.play_loop(); }

private:
    void showSticker(int stickerNo);
    void showCount();

    engine::Clip& frame_;
    const engine::Point stickerEndPos;
    std::vector<int> resultStickerArr;
    std::vector<int> resultnewStickerArr;
    MyMove stickerMove;
};

}  // namespace game
