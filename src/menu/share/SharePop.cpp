/*
 * Fills in a sticker's card and the text to share, while the default pictureToShare of SharingPop
 * supplies the picture.
 */
#include "menu/share/SharePop.h"

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "menu/album/StickerPopWakuMC.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace menu {

namespace {

const engine::Binding<SharePop> binding{"SharePop"};

}  // namespace

void SharePop::setSticker(int stickerNo) {
    // The second card lies in the clip that is drawn for the share sheet, so both have to be set.
    for (const char* card : {"_dialogMC._stickerMC", "_dialogMC._satueiSetMC._stickerMC"}) {
        child<StickerPopWakuMC>(card).setSticker(stickerNo);
    }
    const std::string headline =
        progress::Pro::hoseiStickerNo(stickerNo) + "- " + main->tables->getStickerName(stickerNo);
    textField("_dialogMC._shareTxt").setText(setHeadline(headline));
}

}  // namespace menu
