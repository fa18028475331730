/*
 * A centred pop-up whose cancel button does nothing but raise a flag, which whoever opened it must
 * poll and act on. Opening clears the flag, so a press counts only for the wait in which it was
 * made.
 */
#include "ads/DefaultVideoLoading.h"

#include "shell/Main.h"

namespace ads {

DefaultVideoLoading::DefaultVideoLoading(std::string language)
    : Clip("DefaultVideoLoading"), _lang(std::move(language)) {
    setPosition({shell::Main::stageWidth / 2, shell::Main::stageHeight / 2});
    clip("popBase").gotoAndStop(_lang == "ja" ? "ja" : "en");
    cancelButton_ = clip("cancelButton").onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::RELEASE) _isCancel = true;
    });
    close();
}

void DefaultVideoLoading::open() {
    // Without a parent this step is skipped, yet the flag is still cleared.
    if (parent()) parent()->addChild(*this);
    _isCancel = false;
    show();
    play();
}

void DefaultVideoLoading::close() {
    hide();
    gotoAndStop(1);
}

void DefaultVideoLoading::setBgColor(engine::Color color, double alpha) {
    Clip& bg = clip("bg");
    bg.setColorTransform(engine::ColorTransform::tint(color, 1));
    bg.setAlpha(alpha);
}

void DefaultVideoLoading::dispose() {
    close();
    cancelButton_.cancel();
}

}  // namespace ads
