#pragma once

#include <memory>
#include <vector>

#include "game/StageInfo.h"

namespace engine {
class Clip;
}
namespace menu {
class CameraPop;
class SharePop;
class StageSharePop;
class StickerPop;
}  // namespace menu
namespace shell {
class BasePop;
class Main;
}  // namespace shell
namespace stage {
class STAGE_BASE;
}

namespace game {

class HintPop;
class ItemGetPop;
class MenuPop;
class ResultPop;

/// The pop-ups over a stage. Each is made on first use and kept for the visit.
class GamePops {
public:
    GamePops(shell::Main& main, engine::Clip& screen, stage::STAGE_BASE& stage, StageInfo info)
        : main_(main), screen_(screen), stage_(stage), info_(std::move(info)) {}

    /// Whether the menu, the camera or the item-get pop-up keeps the stage paused.
    bool holdsStage() const { return holdsStage_; }

    void openItemGet(int itemNo);
    /// True once for each press of the item-get pop-up's button.
    bool takeItemGetClosing();
    /// Not once the result exists.
    void openMenu();
    /// Photographs the stage; not once the result has started.
    void openCamera();
    void openResult();

    /// Gives the pop-ups their frame, those that lie on top first. True when one of them has taken it.
    bool step();
    void _remove();

    /// Null until first used.
    ItemGetPop* itemGet() const { return itemGet_.get(); }
    MenuPop* menu() const { return menu_.get(); }
    ResultPop* result() const { return result_.get(); }

private:
    template <class Pop>
    Pop& bringUp(std::shared_ptr<Pop>& pop);
    void holdStage();
    void resumeOnClose(shell::BasePop& pop);
    void restoreAdOnClose(shell::BasePop& pop);
    void stepResult();
    bool stepMenu();
    void openHint();
    void openMissingStickers();
    void openStageShare();
    void openStickerShare(int stickerNo);

    shell::Main& main_;
    engine::Clip& screen_;
    stage::STAGE_BASE& stage_;
    const StageInfo info_;
    bool holdsStage_ = false;

    std::vector<std::shared_ptr<shell::BasePop>> made_;
    std::shared_ptr<ItemGetPop> itemGet_;
    std::shared_ptr<menu::CameraPop> camera_;
    std::shared_ptr<HintPop> hint_;
    std::shared_ptr<menu::StickerPop> sticker_;
    std::shared_ptr<menu::StageSharePop> stageShare_;
    std::shared_ptr<menu::SharePop> share_;
    std::shared_ptr<ResultPop> result_;
    std::shared_ptr<MenuPop> menu_;
};

}  // namespace game
