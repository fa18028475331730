/*
 * Fills an album cell: number and rarity are set for every sticker, the picture only for an owned
 * one.
 */
#include "menu/album/StickerMC.h"

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "menu/LazyPicture.h"
#include "menu/album/StickerPopWakuMC.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace menu {

namespace {

const engine::Binding<StickerMC> binding{"StickerMC"};

}  // namespace

void StickerMC::setNo(int stickerNo) {
    const shell::Main& main = *shell::Main::getInstance();
    textField("_noTxt").setText(progress::Pro::hoseiStickerNo(stickerNo));
    showRarity(clip("_wakuCloseMC"), clip("_hikariMC"), main.tables->getStickerRarity(stickerNo));
    const bool owned = main.pro->getStickerStat(stickerNo) >= progress::Tables::STICKER_STEP_KAIHO;
    clip("_stickerMC").setVisible(owned);
    // Passing a function puts off loading the bitmap until the picture is needed. Its captured
    // reference is to the Main object itself, not to a local of this call.
    if (owned)
        LazyPicture::fill(clip("_stickerMC.picture"),
                          [&main, stickerNo] { return main.bitmapDataMaster->getStickerBmp(stickerNo); });
}

void StickerMC::scaleChange(double scale) {
    // Only these two clips are scaled, so the number text keeps its size during a press.
    clip("_stickerMC").setScale(scale);
    clip("_wakuCloseMC").setScale(scale);
}

}  // namespace menu
