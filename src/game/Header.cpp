/*
 * Fills in the header's texts and sticker box, hands its two buttons to the caller's registrar,
 * and moves the band by playing parts of one timeline. Presses come back through the game screen's
 * loop, which calls the methods here.
 */
#include "game/Header.h"

#include <utility>

#include "engine/display/TextField.h"
#include "game/pop/StickerBox.h"
#include "progress/Tables.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/McUtil.h"

namespace game {
namespace {

// The slide in starts at frame 1 of the same timeline.
constexpr int SLIDE_OUT_FRAME = 25;
enum SoundFrame { SOUND_ON = 1, SOUND_OFF };

}  // namespace

Header::Header(shell::Main& main, engine::Clip& headerPop, const StageInfo& info, const ButtonRegistrar& addButton)
    : main_(main), headerPop_(headerPop), soundBtn_(headerPop.clip("header._soundBtn")) {
    engine::Clip& header = headerPop_.clip("header");
    header.textField("stgNoText").setText(info.heading());
    header.textField("stgTitleText").setText(main_.tables->getStageName(info.number));
    header.clip("UMB_title").hide();
    StickerBox(header.clip("stickerBox")).showMarks();
    addButton(header.clip("_menuBtn"), ButtonCode::MENU, "");
    addButton(soundBtn_, ButtonCode::SOUND, "");
    headerPop_.setY(headerPop_.y() - tarnkit::Device::display().adjustTop());
    showSoundSwitch();
}

void Header::slideIn() {
    headerPop_.gotoAndPlay(1);
}

void Header::slideOut() {
    // The game screen calls this on every frame of the stage's end step; without the flag the
    // slide would restart each time.
    if (std::exchange(isOut_, true)) return;
    headerPop_.gotoAndPlay(SLIDE_OUT_FRAME);
    tarnkit::McUtil::disableTap(headerPop_);
}

void Header::toggleSound() {
    main_.soundMaster->playSE("SE_BUTTON");
    main_.toggleSound();
}

void Header::showSoundSwitch() {
    // The state is read afresh at each call, so toggleSound needs no redraw of its own.
    soundBtn_.gotoAndStop(main_.soundNg() == 1 ? SOUND_OFF : SOUND_ON);
}

}  // namespace game
