/*
 * Keeps the photo it is given, so that the picture shown and the one shared are the same.
 */
#include "menu/share/CameraPop.h"

#include "engine/display/TextField.h"

namespace menu {

void CameraPop::_open(LazyPicture::Picture photo) {
    openCommon();
    photo_ = std::move(photo);
    LazyPicture::fill(part("_photoMC"), photo_);
    textField("_dialogMC.shareTxt").setText(setHeadline(stageHeadline(" - ")));
}

}  // namespace menu
