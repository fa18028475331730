#include "menu/album/StickerPop.h"

#include <utility>

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "sound/SoundMaster.h"

namespace menu {
namespace {

const engine::Binding<StickerPop> binding{"StickerPop"};

}  // namespace

StickerPop::StickerPop() : BasePop("StickerPop") {
    main->myClickManager->addEventListener(clip("_dialogMC._closeHitAreaMC"), [this] { btnFlg = 1; });
}

bool StickerPop::setHintStickerArr(int stageNo) {
    return main->pro->getStageSticker(stageNo).size() > 1;
}

void StickerPop::_open(int stickerNo) {
    openCommon();
    main->soundMaster->playSE("SE_BUTTON");
    const bool isOwned = main->pro->getStickerStat(stickerNo) == progress::Tables::STICKER_STEP_KAIHO;
    const progress::Tables& tables = *main->tables;
    textField("_dialogMC.words").setText(isOwned ? tables.getStickerName(stickerNo) : tables.getStickerHint(stickerNo));
}

void StickerPop::_loop() {
    if (stat > 0 && std::exchange(btnFlg, 0) > 0) closeCommon();
}

}  // namespace menu
