/*
 * Fills the visible panel and the clip drawn for sharing with the same thumbnail, title and
 * number, so that the shared picture matches what the player sees.
 */
#include "menu/share/StageSharePop.h"

#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace menu {

void StageSharePop::_open(int stageNo) {
    openCommon();
    // Fetched once and used for both holders; whether the stage is cleared picks the variant.
    const auto thumbnail = main->bitmapDataMaster->getStageBmp(stageNo, 1, 1, main->pro->isStageCleared(stageNo));
    const auto title = main->bitmapDataMaster->getTitleBmp(stageNo, 1);
    for (const char* holder : {"_stageShare._samuneMC", "_satueiSetMC._satueiStickerMC"})
        LazyPicture::fill(part(holder), thumbnail);
    for (const char* holder : {"_stageShare._titleMC", "_satueiSetMC._satueiTitleMC"})
        LazyPicture::fill(part(holder), title);
    for (const char* badge : {"_stageShare._stageNoMC", "_satueiSetMC.stageNoMC"}) {
        part(badge).textField("stageNoText").setText(std::to_string(stageNo));
    }
    part("_stageShare").textField("shareTxt").setText(setHeadline(stageHeadline("- ")));
}

}  // namespace menu
