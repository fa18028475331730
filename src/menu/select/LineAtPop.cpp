#include "menu/select/LineAtPop.h"

#include <utility>

#include "server/SysUtil.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"

namespace menu {
namespace {

enum Button { ADD_FRIEND = 1, CLOSE };

}  // namespace

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
    constexpr double SCALE = shell::ButtonManager::PRESS_SCALE;
    main->buttonManager->addEventListenerDownUp(
        clip("_dialogMC._tuikaBtn"), [this] { btnFlg = ADD_FRIEND; }, SCALE);
    addCloseButton(
        clip("_dialogMC._closeBtn"), [this] { btnFlg = CLOSE; }, SCALE);
}

void LineAtPop::_open() {
    openCommon();
}

bool LineAtPop::_loop() {
    if (stat == 0) return false;
    const int pressed = std::exchange(btnFlg, 0);
    if (pressed == ADD_FRIEND) server::SysUtil::openLineFriend();
    if (pressed == CLOSE) closeCommon();
    return true;
}

}  // namespace menu
