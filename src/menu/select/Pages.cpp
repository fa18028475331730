/*
 * Decorates the three kinds of select page around the tiles that the base class runs. Through the
 * base's hooks each page shows, plays and hides its own clips, and the two single-stage pages
 * choose them by the state of their stage.
 */
#include "menu/select/Pages.h"

#include <fmt/core.h>

#include "engine/display/TextField.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace menu {

namespace {

using progress::Tables;

void showBubble(engine::Clip& bubble) {
    engine::Clip::playAll(bubble);
    bubble.clip("f").gotoAndPlay(1);
    bubble.show();
}

}  // namespace

// Page 2 starts at (2 - 1) * 5 + 1 = 6 and so covers stages 6 to 10.
PageMC::PageMC(int pageNo)
    : PageBaseMC("PageMC", (pageNo - 1) * ONE_PAGE_MAX + 1, ONE_PAGE_MAX),
      anime(clip(fmt::format("anime{}", pageNo))) {}

void PageMC::onOpened() {
    anime.gotoAndPlay(1);
    anime.show();
}

PageLstMC::PageLstMC(int stageNo) : PageBaseMC("PageLstMC", stageNo, 1) {
    countStagesLeft(stageNo);
}

// Runs once, from the constructor, so the count stays as it was when the page was built. With
// stages 3 and 7 uncleared the bubble gives the number 2; with 3 alone it names stage 3.
void PageLstMC::countStagesLeft(int endingStageNo) {
    std::vector<int> left;
    for (int stageNo = 1; stageNo < endingStageNo; ++stageNo) {
        if (!main.pro->isStageCleared(stageNo)) left.push_back(stageNo);
    }
    const bool isLast = left.size() == 1;
    clearNO_MC.clip(isLast ? "f.f.nokori" : "f.f.last").hide();
    clearNO_MC.textField(isLast ? "f.f.last.stgNo" : "f.f.nokori.stgNo")
        .setText(isLast ? fmt::format("ステージ{}", left.front()) : fmt::format("{}ステージ", left.size()));
}

void PageLstMC::playEndingFrom(std::string_view label) {
    if (state() != Tables::STEP_CLEAR) return;
    endingMC.show();
    endingMC.gotoAndPlay(label);
}

void PageLstMC::onClosing() {
    clearNO_MC.hide();
    playEndingFrom("CLOSE");
}

void PageLstMC::onOpened() {
    if (state() == Tables::STEP_MIKAIHO) showBubble(clearNO_MC);
}

bool PageLstMC::clearFrame(bool) {
    if (endingMC.isPlaying() && endingMC.currentLabel() == "SE_STAGE_KAIHO") main.soundMaster->playSE("SE_STAGE_KAIHO");
    // Keeps the base waiting after the tile's mark has ended, until the closing picture reaches
    // this label.
    return endingMC.currentLabel() == "ENDING_ANM_END";
}

void PageCompMC::showCast(bool cleared) {
    clear_MC.show();
    clear_MC.clip("chara_kaiho").setVisible(!cleared);
    clear_MC.clip("chara_clear").setVisible(cleared);
    // While the clear is still pending neither caption shows; `clearFrame` brings up "f2" when the
    // mark ends.
    showCaption(!cleared ? "f" : state() == Tables::STEP_CLEAR ? "f2" : "");
}

/// Plays this caption, and hides the other.
void PageCompMC::showCaption(std::string_view name) {
    for (const char* caption : {"f", "f2"}) {
        clear_MC.clip(caption).setVisible(caption == name);
        clear_MC.clip(caption).gotoAndPlay(1);
    }
}

void PageCompMC::onClosing() {
    clear_MC.hide();
    clearNO_MC.hide();
}

void PageCompMC::onOpened() {
    // Relies on the numeric order of the states: those up to STEP_KAIHO_TAIKI still get the
    // bubble.
    if (state() <= Tables::STEP_KAIHO_TAIKI) return showBubble(clearNO_MC);
    showCast(state() >= Tables::STEP_CLEAR_TAIKI);
}

bool PageCompMC::clearFrame(bool markEnded) {
    if (markEnded) showCaption("f2");
    return true;
}

void PageCompMC::onUnlocked() {
    clearNO_MC.hide();
    showCast(false);
}

}  // namespace menu
