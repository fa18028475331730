#pragma once

#include <optional>

#include "game/CutIn.h"
#include "game/GamePops.h"
#include "game/Header.h"
#include "game/ItemBar.h"
#include "game/Scroller.h"
#include "shell/Scene.h"

namespace game {

/// Plays the selected stage. It builds the stage from its tag and runs one frame loop, in a fixed order, over the
/// stage and the controls above it. Input handlers only leave a code for that loop.
class GameScene final : public shell::Scene {
public:
    GameScene();

    /// A stage without a script leads back to the title.
    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;

    // The parts of a started scene.
    stage::STAGE_BASE& stage() const { return *stage_; }
    const CutIn& cutIn() const { return *cutIn_; }
    const Scroller& scroller() const { return *scroller_; }
    const ItemBar& itemBar() const { return *itemBar_; }
    const GamePops& pops() const { return *pops_; }

private:
    enum class PointerCode { NONE, DOWN, UP, MOVE };

    void prepareProgress();
    void insertStage();
    void setUpControls();
    void listenToPointer();
    void startCutInAndMusic();

    /// Pauses the stage, as beneath a pop-up, while an interstitial hides the screen, and resumes it once the
    /// interstitial is gone. True while the interstitial hides the screen, when nothing else may run this frame.
    bool pauseStageWhileInterstitialIsUp();
    void actOnButton(ButtonCode code);
    void handleItems(PointerCode code);
    void watchForEnd();
    void runStage();
    void showCameraButton();

    engine::Clip& cameraBtn = clip("cameraBtn");

    StageInfo info_{};
    std::shared_ptr<stage::STAGE_BASE> stage_;
    std::optional<Header> header_;
    std::optional<Scroller> scroller_;
    std::optional<ItemBar> itemBar_;
    std::optional<CutIn> cutIn_;
    std::optional<GamePops> pops_;

    /// The last press and the last pointer event since the previous frame.
    ButtonCode button_ = ButtonCode::NONE;
    PointerCode pointer_ = PointerCode::NONE;
    engine::Point finger_;
    bool hasPlayBegun_ = false;
    /// The stage was paused for an interstitial, and not already by a pop-up or the cut-in.
    bool isPausedForAd_ = false;
    /// Frames since the stage's end tag was first seen.
    std::optional<int> endFrames_;
};

}  // namespace game
