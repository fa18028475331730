#pragma once

#include "menu/share/SharingPop.h"

namespace menu {

/// The certificate for owning every sticker and clearing the hidden stage.
class CompletePop final : public SharingPop {
public:
    /// Opened from the title, it has no button that leads there.
    enum class Opener { TITLE, OTHER };

    explicit CompletePop(Opener opener = Opener::OTHER);

    void _open();

private:
    LazyPicture::Picture pictureToShare() const override;
};

}  // namespace menu
