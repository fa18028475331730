/*
 * Turns the progress of the stage that Pro gives as the last one into frames of the box's clips.
 * showMarks sets the marks and counts what is missing, and showMissing takes that count to choose
 * between badge and button.
 */
#include "game/pop/StickerBox.h"

#include <algorithm>

#include <fmt/core.h>

#include "progress/Pro.h"
#include "shell/Main.h"
#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

constexpr int SLOTS = 6;
constexpr int MISSING_BUTTON_START = 2;

enum MarkFrame { OWNED = 1, JUST_EARNED = 3, EMPTY = 4 };

}  // namespace

int StickerBox::showMarks(std::span<const int> justEarned) {
    const shell::Main& main = *shell::Main::getInstance();
    progress::Pro& pro = *main.pro;
    const int stageNo = pro.getLastStageNo();
    const int count = main.tables->getStickerNum(stageNo);
    if (stageNo == pro.STAGE_MAX) box_.hide();
    box_.clip("sticker_boxoff").gotoAndStop(count);

    int missing = count;
    // Slots beyond the stage's own count are set to EMPTY too but do not count as missing: with 4
    // stickers of which 3 are owned, slots 5 and 6 are empty and the result is 1.
    for (int slot = 1; slot <= SLOTS; ++slot) {
        MarkFrame frame = EMPTY;
        if (slot <= count && pro.getStickerStatLocal(stageNo, slot) == progress::Tables::STICKER_STEP_KAIHO) {
            --missing;
            // The earned numbers are global, so each is converted to its slot before the
            // comparison.
            const auto isThisSlot = [&](int stickerNo) { return pro.getStickerLocal(stickerNo) == slot; };
            frame = std::ranges::any_of(justEarned, isThisSlot) ? JUST_EARNED : OWNED;
        }
        box_.clip(fmt::format("sticker_boxon.sticker{}", slot)).gotoAndStop(frame);
    }
    return missing;
}

void StickerBox::showMissing(int count) {
    engine::Clip& button = missingButton();
    engine::Clip& complete = box_.clip("stickerComplete");
    button.setVisible(count > 0);
    complete.setVisible(count == 0);
    if (count > 0) {
        button.gotoAndPlay(MISSING_BUTTON_START);
        button.clip("num").gotoAndStop(count);
    } else {
        tarnkit::McUtil::disableTap(button);
        tarnkit::McUtil::playAllClips(complete);
    }
}

engine::Clip& StickerBox::missingButton() {
    return box_.clip("stickerNokori");
}

}  // namespace game
