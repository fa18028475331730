#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/pop/GamePop.h"
#include "game/pop/StickerFrame.h"

namespace menu {
class LineAtPop;
class StickerPop;
}  // namespace menu

namespace game {

class StageResultBase;

/// What the player sees when a stage has ended. It opens once and never closes: it leaves with the game screen.
class ResultPop : public GamePop {
public:
    /// What the result leaves in `openFlg` for the game screen to open above it. For the share pop-up of a sticker
    /// that is `OPEN_STICKER_SHARE` plus the sticker's number.
    enum Request { OPEN_HINT = 1, OPEN_STAGE_SHARE = 2, OPEN_STICKER_SHARE = 100 };

    ResultPop();

    /// Builds the panel for an end tag such as "CLEAR1" or "BAD2". `variant` picks among a bad ending's pictures.
    void _set(const std::string& endTag, int variant);
    void _open();
    /// Runs the sequence of opening, logo and delay. Presses count only once that is over and the buttons are shown.
    void _loop();
    /// Brings the rectangle ad back: the close callback of every pop-up that opens over the result.
    void closeCallBack();
    void _remove() override;

    /// 1 from the moment the result is opened.
    int resultStartFlg = 0;

private:
    enum class Step { OPENING, TITLE_LOGO, BUTTON_DELAY, BUTTONS };

    void buildPanel();
    void showEnding(int tagNo, int variant);
    void showStickers();
    void addHiddenButton(engine::Clip& button, int code, const char* sound = shell::ButtonManager::DEFAULT_SOUND);

    void runOwnPops();
    void startTitleLogo();
    void startButtonDelay();
    void act(int pressed);
    void openFriendPop();
    /// The rectangle ad lies over everything, so it makes way until `pop` has closed.
    void makeWayFor(shell::BasePop& pop);
    void request(Request what);

    menu::StickerPop& _stickerPop;
    menu::StickerPop& _stickerPopHint;
    std::shared_ptr<menu::LineAtPop> lineAtPop;
    std::shared_ptr<StageResultBase> panel_;
    std::optional<StickerFrame> stickerFrame_;

    bool isClear = false;
    Step animStat = Step::OPENING;
    /// The frames left until the buttons appear.
    int delayCnt = 0;
};

}  // namespace game
