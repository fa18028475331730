/*
 * Runs the whole app past its tutorial and lets a test put a scripted `Probe` where a stage would
 * be. Entering goes through visit, which registers the probe under the stage's tag, sets the retry
 * flag, changes to the game scene and waits for it; other helpers then act by pointer and let
 * frames pass until a condition holds. They share one app, and a test also fails at its end if
 * that app has recorded errors.
 */
#pragma once

#include <fstream>

#include <gmock/gmock.h>

#include "engine/art/Library.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "game/Probe.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/MenuPop.h"
#include "harness/App.h"
#include "progress/Pro.h"
#include "save/BaseSharedObject.h"
#include "sound/MySound.h"
#include "sound/SoundMaster.h"
#include "standin/TemporaryFolder.h"

namespace fixture {

/// The whole app after its tutorial, with a `Probe` in the place of any stage.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(platform::Settings settings = {}) : app(std::move(settings)) {
        std::ofstream(artFolder_.path() / "probe.yaml") << Probe::ART;
        main().so->data["tutorial"] = 1;
        // Flushed before the restart, so that the restarted app finds the flag in its save.
        main().so->flush();
        app.restart();
        app.useBlankScene(shell::SceneId::TITLE);
    }

    void TearDown() override { EXPECT_THAT(app.errors(), testing::IsEmpty()); }

    shell::Main& main() const { return app.main(); }
    game::GameScene& scene() const { return app.scene<game::GameScene>(); }

    void enter(const std::string& tag) {
        int stageNo = 1;
        // The loop counts up from 1 with no limit of its own, so the tag must be in the tables.
        while (main().tables->getStageTag(stageNo) != tag) {
            ++stageNo;
        }
        main().pro->setStageSelectNo(stageNo);
        main().sceneController->toScene(shell::SceneId::GAME);
    }

    /// A first play in the frame of its set-up, before the game screen's first frame.
    Probe& start(const std::string& tag, const Probe::SetUp& setUp = {}) {
        return visit(tag, setUp, false,
                     [this] { return main().sceneController->getStartClass() == shell::SceneId::GAME; });
    }
    /// A first play, just after the curtain has opened.
    Probe& play(const std::string& tag, const Probe::SetUp& setUp = {}) { return visit(tag, setUp, false); }
    /// A play without the cut-in, with the header in.
    Probe& retry(const std::string& tag, const Probe::SetUp& setUp = {}) {
        Probe& probe = visit(tag, setUp, true);
        app.step(20);
        return probe;
    }

    int framesUntil(const std::function<bool()>& condition) {
        // Starts at -1 because the counter goes up on each check: a condition true at the first
        // check gives 0, at the fourth 3.
        int frames = -1;
        if (!app.waitUntil([&] { return ++frames, condition(); })) throw std::runtime_error("It never happened.");
        return frames;
    }

    /// Takes one frame: the one that acts on the tap.
    void tap(const engine::DisplayObject& target) {
        app.press(target.globalBounds().centre());
        app.release(app.runtime().pointerPosition());
        app.step();
    }

    game::ItemMC& slot(int number) {
        return scene().child<game::ItemMC>("itemBoxPop.itemBox.itemMC_" + std::to_string(number));
    }

    void drag(const engine::DisplayObject& item, const engine::DisplayObject& target) {
        // The pointer's end point is offset by DRAG_LIFT so that the lifted item, not the pointer,
        // comes to the target's centre.
        app.drag(item.globalBounds().centre(),
                 target.globalBounds().centre() + engine::Point{0, game::ItemBar::DRAG_LIFT});
    }

    void runUntilOpen(const std::function<const shell::BasePop*()>& pop) {
        framesUntil([&] { return pop() && pop()->getIsStat() > 0; });
    }

    void openMenu() {
        tap(scene().clip("headerPop.header._menuBtn"));
        runUntilOpen([&] { return scene().pops().menu(); });
    }

    /// Returns once the closing has ended, though the pop-up may then be opening again.
    void close(const shell::BasePop& pop) {
        tap(pop.clip("_dialogMC._closeBtn"));
        // The second test ends the wait for a pop-up that reopens at once and might never be seen
        // invisible.
        framesUntil([&] { return !pop.visible() || pop.currentFrame() < shell::PopFrames{}.openEnd; });
    }

    std::string music() const { return main().soundMaster->sm.currentBGM(); }
    bool isSounding(std::string_view name) const { return main().soundMaster->sm.find(name)->isPlay(); }

private:
    Probe& visit(const std::string& tag, const Probe::SetUp& setUp, bool isRetry,
                 const std::function<bool()>& started = {}) {
        // The registration lasts for this call alone, so the stage must have been built before the
        // wait below ends. The art is loaded for the first probe and kept for later ones.
        const stage::Registration probe(tag, [&] {
            if (!probeArt_) probeArt_.emplace(artFolder_.path());
            return std::make_shared<Probe>(probeArt_->symbol("Probe"), setUp);
        });
        main().pro->setRetryFlg(isRetry ? 1 : 0);
        enter(tag);
        started ? void(framesUntil(started)) : app.waitForScene(shell::SceneId::GAME);
        return dynamic_cast<Probe&>(scene().stage());
    }

    // Declared before the app and so destroyed after it: the app's last stage may still be using
    // this art.
    standin::TemporaryFolder artFolder_;
    std::optional<engine::Library> probeArt_;

protected:
    harness::App app;
};

}  // namespace fixture
