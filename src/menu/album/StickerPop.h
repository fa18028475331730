#pragma once

#include <vector>

#include "shell/BasePop.h"

namespace menu {

/// Browses a list of stickers on large cards: those that are owned to share, the others with how to get them.
class StickerPop final : public shell::BasePop {
public:
    StickerPop();

    /// Browses every sticker.
    void setStickerArr();
    /// Sets the stickers to browse, and those of them that carry the "new" mark.
    void setStickerArr(std::vector<int> stickers, std::vector<int> newStickers);
    /// Browses the stage's missing stickers, with no way to the stage. False when there are none.
    bool setHintStickerArr(int stageNo);

    /// `stickerNo` is one of the list.
    void _open(int stickerNo);
    void _loop();

    // Requests to the owner, who clears them; 0 for none.
    int openShareFlg = 0;  ///< The sticker whose share button was pressed.
    int moveNo = 0;        ///< The sticker that was last browsed to.

private:
    bool isOwned() const;
    void showInCentre();
    /// Shows the sticker on whichever of the two cards suits it.
    void showCard(const std::string& stickerCard, const std::string& hintCard, bool newflg);
    void showButtons();
    void browse(int step);
    void slide();
    void goToStage();

    Clip& dialogCenter = clip("_dialogMC.dialogCenter");
    Clip& dialogNext = clip("_dialogMC.dialogNext");
    std::vector<int> STICKER_NO_ARR;
    std::vector<int> newMackList;
    bool hintFlg = false;
    /// The sticker on show or on its way in, and its place in the list.
    int stickerNo_ = 0;
    std::ptrdiff_t stickerIndex = 0;
    /// The frames left of a slide.
    int moveCnt = 0;
    double moveSpeedX = 0;
};

}  // namespace menu
