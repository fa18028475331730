#include "ads/DefaultVideoLoading.h"

#include "shell/Main.h"

namespace ads {

DefaultVideoLoading::DefaultVideoLoading(const std::string& lang) : Clip("DefaultVideoLoading") {
    setPosition({shell::Main::stageWidth / 2, shell::Main::stageHeight / 2});
    clip("popBase").gotoAndStop(lang == "ja" ? "ja" : "en");
    cancelButton_ = clip("cancelButton").onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::RELEASE) _isCancel = true;
    });
    close();
}

void DefaultVideoLoading::open() {
    if (parent()) parent()->addChild(*this);
    _isCancel = false;
    show();
    play();
}

void DefaultVideoLoading::close() {
    hide();
    gotoAndStop(1);
}

}  // namespace ads
