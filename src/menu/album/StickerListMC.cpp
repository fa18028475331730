/*
 * Fills one album page with its share of the stickers and tidies up the cells left over. A tap
 * opens nothing here: it only leaves the sticker's number in stickerPopCallFlg for the owner.
 */
#include "menu/album/StickerListMC.h"

#include "menu/album/StickerMC.h"
#include "progress/Tables.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace menu {

StickerListMC::StickerListMC(int listNo) : Clip("StickerListMC") {
    // With 40 stickers, page 3 has 32 before it and shows 8, so its cells hold 33 to 40.
    const int before = (listNo - 1) * ONE_LIST_STICKER_MAX;
    const int shown = std::min(shell::Main::getInstance()->tables->getStickerMax() - before, ONE_LIST_STICKER_MAX);
    for (int number = 1; number <= shown; ++number)
        fill(cell(number), before + number);
    listEnd(shown);
}

StickerMC& StickerListMC::cell(int number) const {
    return child<StickerMC>("_stickerMC" + std::to_string(number));
}

void StickerListMC::fill(StickerMC& cell, int stickerNo) {
    shell::MyClickManager& clicks = *shell::Main::getInstance()->myClickManager;
    const auto press = [&cell] { cell.scaleChange(shell::ButtonManager::PRESS_SCALE); };
    const auto release = [this, &cell, stickerNo] {
        cell.scaleChange(1);
        stickerPopCallFlg = stickerNo;
    };
    clicks.addEventListenerDownUp(cell, press, release);
    // Leaving a cell undoes the press scaling without recording a tap.
    clicks.addEventListenerOut(cell, [&cell] { cell.scaleChange(1); });
    cell.setChildrenTapEnabled(false);
    cell.setNo(stickerNo);
}

void StickerListMC::listEnd(int shown) {
    for (int number = shown + 1; number <= ONE_LIST_STICKER_MAX; ++number)
        cell(number).hide();
    // Zero when the last row is full, and then no cell is moved.
    const int inLastRow = shown % ONE_LINE_MAX;
    const double pitch = cell(2).x() - cell(1).x();
    for (int column = 0; column < inLastRow; ++column) {
        // Spreads the row about x 0: three cells stand at -1, 0 and 1 pitch, two at -0.5 and 0.5.
        cell(shown - inLastRow + 1 + column).setX((column - (inLastRow - 1) / 2.0) * pitch);
    }
}

}  // namespace menu
