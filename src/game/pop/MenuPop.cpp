/*
 * Gives each button a code and turns that code into a close, a scene change or a request in
 * `openFlg`. A request does not close the menu.
 */
#include "game/pop/MenuPop.h"

#include <utility>

#include "game/pop/StickerBox.h"
#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

enum Button { CLOSE = 1, HINT, RETRY, STAGE_SELECT, SHARE, MISSING_STICKERS };

}  // namespace

MenuPop::MenuPop() : GamePop("MenuPop") {
    const engine::Clip& dialog = clip("_dialogMC");
    addCloseButton(CLOSE);
    addButton(dialog.clip("_hintBtn"), HINT);
    // Silent because `leaveStage` plays the button sound itself, after stopping all others.
    addButton(dialog.clip("_retryBtn"), RETRY, SILENT);
    addButton(dialog.clip("_stageBtn"), STAGE_SELECT, SILENT);
    addButton(dialog.clip("_shareBtn"), SHARE, SILENT);

    // Stickers become owned only when a stage ends, so the box stays right for the whole play.
    engine::Clip& boxClip = dialog.clip("stickerBox");
    tarnkit::McUtil::stopAllClips(boxClip);
    StickerBox box(boxClip);
    addButton(box.missingButton(), MISSING_STICKERS, SILENT);
    // The argument is worked out first, so the marks are set before `showMissing` acts on their
    // result.
    box.showMissing(box.showMarks());
}

void MenuPop::_open() {
    openCommon();
}

bool MenuPop::_loop() {
    if (stat == 0) return false;
    switch (std::exchange(btnFlg, 0)) {
        case CLOSE: closeCommon(); break;
        case HINT: openFlg = OPEN_HINT; break;
        case RETRY: leaveStage(Exit::RETRY, "menu"); break;
        case STAGE_SELECT: leaveStage(Exit::STAGE_SELECT, "menu"); break;
        case SHARE: openFlg = OPEN_STAGE_SHARE; break;
        case MISSING_STICKERS: openFlg = OPEN_MISSING_STICKERS; break;
        default: break;
    }
    // True even on the frame of the close press, since `stat` is tested only at the top.
    return true;
}

}  // namespace game
