/*
 * Shares a picture of the certificate, cut from _satueiSetMC when the share button is pressed,
 * under a fixed headline set at construction.
 */
#include "menu/share/CompletePop.h"

#include "engine/display/BitmapData.h"
#include "shell/Main.h"
#include "shell/Tutility.h"
#include "sound/SoundMaster.h"

namespace menu {

namespace {

// Centred on the clip's origin: -274 + 548 / 2 and -358 + 716 / 2 both come to 0.
constexpr engine::Rect CERTIFICATE{-274, -358, 548, 716};

}  // namespace

CompletePop::CompletePop(Opener opener) : SharingPop("CompletePop") {
    addButton(part("_titleBtn"), TO_TITLE);
    part("_titleBtn").setVisible(opener != Opener::TITLE);
    if (opener == Opener::TITLE) part("_shareBtn").setX(0);
    setHeadline("シールをコンプリートしたよ★");
}

void CompletePop::_open() {
    openCommon();
    main->soundMaster->playSE("SE_BUTTON");
}

LazyPicture::Picture CompletePop::pictureToShare() const {
    return shell::Tutility::mcToBitmapData(part("_satueiSetMC"), CERTIFICATE.x, CERTIFICATE.y, CERTIFICATE.width,
                                           CERTIFICATE.height, 1);
}

}  // namespace menu
