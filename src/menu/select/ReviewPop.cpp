/*
 * Asks the player's opinion on panels of one dialog, shown one at a time. A favourable answer
 * leads to the invitation to review, the others straight to the closing panel. Answers are
 * reported as events, and the review flag records how far the asking has gone.
 */
#include "menu/select/ReviewPop.h"

#include "progress/Pro.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"

namespace menu {

using progress::Pro;

ReviewPop::ReviewPop(std::string_view symbolName, shell::PopFrames frames) : BasePop(symbolName, frames) {
    addButton(clip("_dialogMC._questionMC._omosiroBtn"), FUN);
    addButton(clip("_dialogMC._questionMC._madaBtn"), NOT_SURE);
    addButton(clip("_dialogMC._questionMC._tumaranaBtn"), BORING);
    addButton(clip("_dialogMC._reviewMC._reviewBtn"), REVIEW);
    addButton(clip("_dialogMC._reviewMC._noReviewBtn"), NOT_NOW);
    addButton(clip("_dialogMC._endMC._closeBtn"), CLOSE);
}

void ReviewPop::_open() {
    openCommon();
    main->soundMaster->playSE("SE_BUTTON");
    showPanel("_questionMC");
}

bool ReviewPop::_loop() {
    if (stat == 0) return false;
    actOn(std::exchange(btnFlg, 0));
    return true;
}

void ReviewPop::actOn(int button) {
    switch (button) {
        case FUN:
            // The review flag stays untouched until the invitation itself is answered.
            showPanel("_reviewMC");
            report("ReviewOmosiro");
            break;
        case REVIEW:
            server::SysUtil::openReview();
            showPanel("_endMC");
            main->pro->setReviewFlg(Pro::PROMPT_DONE);
            report("ToReview");
            break;
        case NOT_SURE: decline("ReviewWakaranai"); break;
        case BORING: decline("ReviewTumaranai"); break;
        case NOT_NOW: decline("NoReview"); break;
        case CLOSE: closeCommon(); break;
    }
}

/// A player who declines is asked once more, and after that never again.
void ReviewPop::decline(const std::string& eventName) {
    // Read before the flag is overwritten, since the report needs the old value too. A first
    // BORING sets 1 and reports "ReviewTumaranai"; a second sets PROMPT_DONE and reports
    // "ReviewTumaranai2".
    const bool isFirst = main->pro->getReviewFlg() == 0;
    showPanel("_endMC");
    main->pro->setReviewFlg(isFirst ? 1 : Pro::PROMPT_DONE);
    report(isFirst ? eventName : eventName + "2");
}

void ReviewPop::showPanel(std::string_view name) {
    // Every direct child of the dialog is treated as a panel, so one with another name is hidden
    // as well.
    for (const auto& panel : clip("_dialogMC").children())
        panel->setVisible(panel->name() == name);
}

}  // namespace menu
