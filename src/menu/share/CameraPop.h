#pragma once

#include "menu/share/SharingPop.h"

namespace menu {

/// Shows a photograph of the stage, and shares it.
class CameraPop final : public SharingPop {
public:
    CameraPop() : SharingPop("CameraPop") {}

    void _open(LazyPicture::Picture photo);

private:
    LazyPicture::Picture pictureToShare() const override { return photo_; }

    LazyPicture::Picture photo_;
};

}  // namespace menu
