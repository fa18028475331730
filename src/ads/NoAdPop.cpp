/*
 * Shows a notice whose close button sets a flag; the next _loop takes the flag, clears it and
 * closes.
 */
#include "ads/NoAdPop.h"

#include <utility>

#include "shell/ButtonManager.h"

namespace ads {

NoAdPop::NoAdPop() : BasePop("NoAdPop") {
    addCloseButton(
        clip("_dialogMC._closeBtn"), [this] { btnFlg = 1; }, shell::ButtonManager::PRESS_SCALE);
}

void NoAdPop::_open() {
    openCommon();
}

void NoAdPop::_loop() {
    if (std::exchange(btnFlg, 0) > 0) closeCommon();
}

}  // namespace ads
