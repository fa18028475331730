#pragma once

#include "menu/LazyPicture.h"
#include "shell/BasePop.h"

namespace menu {

/// A pop-up that hands a text and a picture to the share sheet.
class SharingPop : public shell::BasePop {
public:
    /// Acts on the button pressed. True while the pop-up stands open.
    bool _loop();

protected:
    enum Button { CLOSE = 1, SHARE, TO_TITLE };

    /// `panel` is the path, with its dot, of the clip in the dialog that holds the buttons.
    explicit SharingPop(std::string_view symbolName, const std::string& panel = "");

    /// The instance of that name in the dialog.
    Clip& part(const std::string& path) const { return clip("_dialogMC." + path); }
    /// Sets the first line of the text to share, and answers the whole text.
    const std::string& setHeadline(const std::string& headline);
    /// "ステージ3", `joint` and the selected stage's title.
    std::string stageHeadline(std::string_view joint) const;
    /// By default the hidden clip `_satueiSetMC`, drawn afresh on white.
    virtual LazyPicture::Picture pictureToShare() const;

private:
    std::string text_;
};

}  // namespace menu
