#pragma once

#include "engine/display/Clip.h"

namespace menu {

/// The large card of a sticker that is still to be earned: where, and how.
class WakuCenterHintMC final : public engine::Clip {
public:
    using Clip::Clip;

    /// Fills the card and shows it.
    void setSticker(int stickerNo);
};

}  // namespace menu
