#pragma once

#include <memory>
#include <string>

#include "ads/VideoAdResult.h"
#include "game/pop/GamePop.h"

namespace ads {
class NoAdPop;
}

namespace game {

class KaihoPop;

/// Lists the hints of the stage being played. They unlock in order, each for one rewarded video.
class HintPop : public GamePop {
public:
    HintPop();

    void _open();
    /// Acts on the button pressed. True from the end of the opening until the close press.
    bool _loop();
    /// The callback for the video of the hint being unlocked. The player may leave while that video loads, so it
    /// outlives the pop-up, and stores an earned hint either way.
    ads::VideoAdCallback adCallBack();
    void _remove() override;

private:
    engine::Clip& hintButton(int hintNo) const;
    void refreshList();
    void showHint(int hintNo, bool isUnlocked);
    void askToUnlock(int hintNo);
    void requestVideo();
    void showVideoResult(ads::VideoAdResult result);

    std::shared_ptr<KaihoPop> kaihoPop;
    std::shared_ptr<ads::NoAdPop> noAdPop;
    /// The tag of the stage.
    std::string stageNo;
    /// The stage's save number, under which its unlocks are stored.
    int saveKanriNo = 0;
    int hintNum = 0;
    /// The hint being unlocked, or 0.
    int selectHintNo = 0;
};

}  // namespace game
