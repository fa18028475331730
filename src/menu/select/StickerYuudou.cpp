/*
 * Puts a sticker message in front of the review question: _open shows the stickerPop panel, and OK
 * either closes the pop-up or goes on to _questionMC, with the other buttons left to ReviewPop.
 */
#include "menu/select/StickerYuudou.h"

#include "engine/display/TextField.h"
#include "progress/Pro.h"
#include "server/SysUtil.h"
#include "shell/Main.h"

namespace menu {

using progress::Pro;

StickerYuudou::StickerYuudou(std::string_view symbolName, int seenFlag)
    : ReviewPop(symbolName, shell::SLOW_POP_FRAMES), seenFlag_(seenFlag) {
    addButton(clip("_dialogMC.stickerPop.OKbtn"), OK);
}

void StickerYuudou::_open() {
    ReviewPop::_open();
    showPanel("stickerPop");
}

void StickerYuudou::actOn(int button) {
    if (button != OK) return ReviewPop::actOn(button);
    // Noted before the branch, so the notice counts as read even if no review question follows.
    main->pro->setStickerYudoFlg(seenFlag_);
    if (main->pro->getReviewFlg() == Pro::PROMPT_DONE) return closeCommon();
    showPanel("_questionMC");
}

void StickerYuudou::report(const std::string& eventName) {
    server::SysUtil::sendEventUnique(eventName);
}

StickerYuudouMI::StickerYuudouMI() : StickerYuudou("StickerYuudouMI", 1) {
    // With a goal of 100 and 93 held, this would read 7.
    textField("_dialogMC.stickerPop.stickerText")
        .setText(std::to_string(Pro::COMPLETE_KAIHO_CNT - main->pro->getStickerGetMAX()));
}

StickerYuudouCOMP::StickerYuudouCOMP() : StickerYuudou("StickerYuudouCOMP", Pro::PROMPT_DONE) {
    textField("_dialogMC.stickerPop.stickertext").setText(std::to_string(Pro::COMPLETE_KAIHO_CNT));
}

}  // namespace menu
