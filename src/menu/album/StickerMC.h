#pragma once

#include "engine/display/Clip.h"

namespace menu {

/// One cell of the album.
class StickerMC final : public engine::Clip {
public:
    using Clip::Clip;

    void setNo(int stickerNo);
    /// Scales the picture and its frame, for a press.
    void scaleChange(double scale);
};

}  // namespace menu
