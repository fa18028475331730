/*
 * Fills the large card of an owned sticker from the sticker tables and the bitmap store. The
 * rarity decoration sits in a free function that takes its clips as arguments.
 */
#include "menu/album/StickerPopWakuMC.h"

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "menu/LazyPicture.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace menu {

namespace {

const engine::Binding<StickerPopWakuMC> binding{"StickerPopWakuMC"};

}  // namespace

void StickerPopWakuMC::setSticker(int stickerNo, bool newflg) {
    const shell::Main& main = *shell::Main::getInstance();
    show();
    textField("_nameTxt").setText(main.tables->getStickerName(stickerNo));
    textField("_noTxt").setText(progress::Pro::hoseiStickerNo(stickerNo));
    showRarity(clip("_sitaziMC"), clip("_hikariMC"), main.tables->getStickerRarity(stickerNo));
    clip("_newMark").setVisible(newflg);
    LazyPicture::fill(clip("_stickerMC"), main.bitmapDataMaster->getStickerBmp(stickerNo));
}

void showRarity(engine::Clip& backing, engine::Clip& shine, int rarity) {
    // The rarity doubles as the frame number: a 1 shows frame 1 with the shine hidden and stopped,
    // a 2 shows frame 2 with it playing.
    backing.gotoAndStop(rarity);
    shine.setVisible(rarity > 1);
    (rarity > 1 ? engine::Clip::playAll : engine::Clip::stopAll)(shine);
}

}  // namespace menu
