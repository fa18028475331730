#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "engine/display/Shape.h"
#include "harness/App.h"
#include "shell/BaseLoading.h"

namespace shell {

using Events = std::vector<std::string>;

/// A scene that notes what the controller does to it, as "TitleScene._start".
class ProbeScene final : public Scene {
public:
    ProbeScene(SceneId id, Events& events) : id_(id), events_(events) { note("built"); }

    void _start() override {
        note("_start");
        startLoop();
    }
    void play_loop() override {
        ++frames;
        if (const auto action = std::exchange(nextFrame, nullptr)) action();
    }
    void _remove() override {
        note("_remove");
        stopLoop();
    }
    void _delete() override { note("_delete"); }

    int frames = 0;
    /// Runs once, inside `play_loop`.
    std::function<void()> nextFrame;

private:
    void note(std::string_view what) { events_.push_back(std::string(className(id_)).append(".").append(what)); }

    SceneId id_;
    Events& events_;
};

/// The app with a probe in the place of every scene, before its first frame.
struct ShellTest : testing::Test {
    ShellTest() { useProbes(); }
    void TearDown() override { EXPECT_THAT(app.errors(), testing::IsEmpty()); }

    void useProbes() {
        for (const SceneId id : {SceneId::TITLE, SceneId::GAME, SceneId::SELECT, SceneId::STICKER}) {
            scenes().registScence(id, [this, id] { return std::make_shared<ProbeScene>(id, events); });
        }
    }

    Main& main() { return app.main(); }
    SceneController& scenes() { return *main().sceneController; }
    /// What has been noted since the last call.
    Events takeEvents() { return std::exchange(events, {}); }
    /// Takes the logged errors, which the test has provoked.
    Events takeErrors() { return std::exchange(app.device.log.problems, {}); }

    /// A square of 100 units around `centre`.
    static engine::Container& addSquare(engine::Container& parent, engine::Point centre) {
        const auto square = parent.emplaceChild<engine::Container>();
        square->emplaceChild<engine::Shape>(engine::Figure{.box = {-50, -50, 100, 100}, .fill = engine::Color::rgb(0)});
        square->setPosition(centre);
        return *square;
    }

    Events events;
    harness::App app;
};

/// The same, with the title running.
struct RunningShellTest : ShellTest {
    RunningShellTest() {
        app.waitForScene(SceneId::TITLE);
        events.clear();
    }
};

}  // namespace shell
