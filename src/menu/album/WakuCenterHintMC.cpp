/*
 * Fills the hint card with a sticker's number, its stage and the way to earn it, but withholds the
 * stage's name and the hint while that stage is locked.
 */
#include "menu/album/WakuCenterHintMC.h"

#include <fmt/core.h>

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "progress/Pro.h"
#include "shell/Main.h"

namespace menu {

namespace {

const engine::Binding<WakuCenterHintMC> binding{"WakuCenterHintMC"};

}  // namespace

void WakuCenterHintMC::setSticker(int stickerNo) {
    const shell::Main& main = *shell::Main::getInstance();
    const progress::Tables& tables = *main.tables;
    const int stageNo = tables.getStickerStageNo(stickerNo);
    // A stage in STEP_KAIHO_TAIKI does not count as locked here, so its name and hint already
    // show.
    const bool locked = main.pro->checkStageStat(stageNo) == progress::Tables::STEP_MIKAIHO;
    show();
    textField("_stageNo").setText(fmt::format("< ステージ{} >", stageNo));
    textField("_noTxt").setText(progress::Pro::hoseiStickerNo(stickerNo));
    textField("_hintTxt").setText(locked ? "まだこのステージは開放されていません。" : tables.getStickerHint(stickerNo));
    textField("_stageTxt").setText(locked ? "？？？" : tables.getStageName(stageNo));
}

}  // namespace menu
