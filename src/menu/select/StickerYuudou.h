#pragma once

#include "menu/select/ReviewPop.h"

namespace menu {

/// After the ending, tells how the player stands with the stickers that open the hidden stage; then asks for a review.
class StickerYuudou : public ReviewPop {
public:
    void _open() override;

protected:
    /// `seenFlag` is what `Pro` remembers once the notice has been read.
    StickerYuudou(std::string_view symbolName, int seenFlag);

private:
    void actOn(int button) override;
    void report(const std::string& eventName) override;

    int seenFlag_;
};

/// So many are still missing.
class StickerYuudouMI final : public StickerYuudou {
public:
    StickerYuudouMI();
};

/// There are enough.
class StickerYuudouCOMP final : public StickerYuudou {
public:
    StickerYuudouCOMP();
};

}  // namespace menu
