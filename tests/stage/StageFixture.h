#pragma once

#include "game/GameFixture.h"

namespace fixture {

/// The whole app in a real stage, for what a route cannot see: sounds, music and frame counts.
class StageFixture : public GameFixture {
protected:
    /// Starts the stage as a retry from `checkpoint`, and so without its cut-in and opening.
    void resume(const std::string& tag, int checkpoint = 0) {
        main().pro->setRetryFlg(1);
        main().pro->GameStepFlg = checkpoint;
        enter(tag);
        app.waitForScene(shell::SceneId::GAME);
    }

    stage::STAGE_BASE& script() const { return scene().stage(); }
    engine::Clip& part(const std::string& path) const { return script().clip(path); }
    int timesPlayed(std::string_view sound) const { return app.device.audio.count(sound); }

    void tapInTurn(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            tap(part(path));
        }
    }

    int runUntilShown(const std::string& path) {
        return framesUntil([&] { return part(path).visible(); });
    }
    int runUntilLabel(const std::string& path, const std::string& label) {
        return framesUntil([&] { return part(path).currentLabel() == label; });
    }
    int runUntilStep(int step) {
        return framesUntil([&] { return script()._step == step; });
    }

    /// Closes the item's pop-up if it is to have one, and drags the bar's only item onto `path`.
    void handOver(const std::string& path) {
        if (!script().itemRequests.empty()) {
            runUntilOpen([&] { return scene().pops().itemGet(); });
            close(*scene().pops().itemGet());
        }
        framesUntil([&] { return script()._step == stage::STAGE_BASE::STEP_GAME && !scene().itemBar().isMoving(); });
        drag(slot(1), part(path));
        app.step();
    }
};

}  // namespace fixture
