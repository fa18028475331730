/*
 * Opens a two-button pop-up and acts on the pressed button's number in its loop.
 */
#include "menu/select/LineAtPop.h"

#include <utility>

#include "server/SysUtil.h"

namespace menu {
namespace {

enum Button { ADD_FRIEND = 1, CLOSE };

}  // namespace

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
    addButton(clip("_dialogMC._tuikaBtn"), ADD_FRIEND);
    addCloseButton(CLOSE);
}

void LineAtPop::_open() {
    openCommon();
}

bool LineAtPop::_loop() {
    if (stat == 0) return false;
    // Emptied as it is read, so a press acts once and not on every frame.
    const int pressed = std::exchange(btnFlg, 0);
    if (pressed == ADD_FRIEND) server::SysUtil::openLineFriend();
    if (pressed == CLOSE) closeCommon();
    return true;
}

}  // namespace menu
