/*
 * Turns a button press into a share, a close or a jump to the title: the press waits in btnFlg
 * until _loop acts on it. Subclasses call setHeadline beforehand, since _loop passes on whatever
 * text_ holds, and may supply a picture of their own.
 */
#include "menu/share/SharingPop.h"

#include <fmt/core.h>

#include "engine/display/BitmapData.h"
#include "progress/Pro.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/SceneController.h"

namespace menu {

namespace {

constexpr int COMPOSITION_WIDTH = 796;
constexpr int COMPOSITION_HEIGHT = 646;

}  // namespace

SharingPop::SharingPop(std::string_view symbolName, const std::string& panel) : BasePop(symbolName) {
    addButton(part(panel + "_shareBtn"), SHARE);
    addCloseButton(
        part(panel + "_closeBtn"), [this] { btnFlg = CLOSE; }, shell::ButtonManager::PRESS_SCALE);
}

bool SharingPop::_loop() {
    if (stat == 0) return false;
    // Taking the press and resetting it to 0 in one go makes it act once.
    switch (std::exchange(btnFlg, 0)) {
        case CLOSE: closeCommon(); break;
        case SHARE: server::SysUtil::openShare(text_, pictureToShare()); break;
        case TO_TITLE: main->sceneController->toScene(shell::SceneId::TITLE); break;
    }
    return true;
}

const std::string& SharingPop::setHeadline(const std::string& headline) {
    return text_ = fmt::format("{}\nアプリ→{}\n#{}", headline, server::SysUtil::storeRedirectUrl(), main->appName);
}

std::string SharingPop::stageHeadline(std::string_view joint) const {
    const int stageNo = main->pro->getStageSelectNo();
    return fmt::format("ステージ{}{}{}", stageNo, joint, main->tables->getStageName(stageNo));
}

LazyPicture::Picture SharingPop::pictureToShare() const {
    auto picture =
        std::make_shared<engine::BitmapData>(COMPOSITION_WIDTH, COMPOSITION_HEIGHT, engine::Color::rgb(0xFFFFFF));
    // Moves the clip's origin to the middle of the bitmap, (398, 323), so that what lies left of
    // it or above it is drawn too.
    picture->draw(part("_satueiSetMC"), engine::Matrix::translation(COMPOSITION_WIDTH / 2, COMPOSITION_HEIGHT / 2));
    return picture;
}

}  // namespace menu
