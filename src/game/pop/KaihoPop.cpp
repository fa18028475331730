/*
 * Turns a press into a flag for the owner or into a close; a watch press does not close the
 * pop-up.
 */
#include "game/pop/KaihoPop.h"

#include <utility>

#include "shell/Tutility.h"

namespace game {
namespace {

enum Button { WATCH = 1, CLOSE };

}  // namespace

KaihoPop::KaihoPop() : GamePop("KaihoPop") {
    addButton(clip("_dialogMC._adBtn"), WATCH);
    addCloseButton(CLOSE);
}

void KaihoPop::_open() {
    openCommon();
    changeAdBtnEnabled(true);
}

void KaihoPop::_loop() {
    // Returns before `btnFlg` is read, so a press left there waits for the animation to end.
    if (isPlaying()) return;
    const int pressed = std::exchange(btnFlg, 0);
    if (pressed == WATCH) adFlg = 1;
    if (pressed == CLOSE) closeCommon();
}

void KaihoPop::changeAdBtnEnabled(bool enabled) {
    shell::Tutility::toEnabled(clip("_dialogMC._adBtn"), enabled);
    shell::Tutility::toEnabled(clip("_dialogMC._closeBtn"), enabled);
}

}  // namespace game
