#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/render/Image.h"
#include "shell/Main.h"
#include "shell/Scene.h"
#include "shell/SceneController.h"
#include "standin/HeadlessPlatform.h"

namespace harness {

/// The whole app on a headless device, played by real pointer events on a clock that moves only with its frames.
/// What cannot be done, such as tapping a covered object, throws `std::runtime_error` and says why.
///
///     harness::App app;                    // or app({.device = platform::DeviceKind::IOS})
///     app.goTo(shell::SceneId::SELECT);
///     app.tap(app.scene().clip("_backBtn"));
///     app.waitForScene(shell::SceneId::TITLE);
class App {
public:
    static constexpr int DEFAULT_PATIENCE_FRAMES = 2400;

    enum class Start { NOW, LATER };

    /// `Start::LATER` leaves time to prepare the device before calling `start`.
    explicit App(platform::Settings settings = {}, Start when = Start::NOW);
    ~App();

    // The app's life. The device, and with it the save, stays the same throughout.

    /// Constructs `Main`. No frame has run when it returns.
    void start();
    /// Ends the app as closing its window does.
    void end();
    /// Ends the app with no chance to save.
    void kill();
    void restart();
    void suspend() { notify(device.lifecycle.deactivated); }
    void resume() { notify(device.lifecycle.activated); }
    void pressBackKey() { notify(device.lifecycle.backKeyPressed); }

    bool isRunning() const { return main_ != nullptr; }
    shell::Main& main() const;
    engine::Runtime& runtime() const { return main().runtime; }

    // Time.

    /// Each frame lets 1/24 s pass, delivers what is due, and ticks.
    void step(int frames = 1);
    /// Lets time pass and delivers what is then due, without a tick.
    void passTime(std::int64_t ms);
    /// Steps until `condition` holds, which may be at once. False if it never did.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int maxFrames = DEFAULT_PATIENCE_FRAMES);

    // Scenes.

    /// Steps until the scene has started and the curtain is gone.
    void waitForScene(shell::SceneId id);
    void goTo(shell::SceneId id);
    /// Puts a `BlankScene` in the place of a scene until the app ends.
    void useBlankScene(shell::SceneId id);
    /// The running scene.
    template <class T = shell::Scene>
    T& scene() const {
        return dynamic_cast<T&>(startedScene());
    }

    // The pointer, in stage units. The first three take no time, but the handlers they cause have run.

    void press(engine::Point point);
    void moveTo(engine::Point point);
    void release(engine::Point point);
    /// A press, a frame, the release, and a frame in which the owner acts on it. A button refuses a press within
    /// 100 ms of its last one or of its registration: step three frames first.
    void tap(engine::Point point);
    void tap(const engine::DisplayObject& object);
    /// Like `tap`, with `frames` frames of even movement in between.
    void drag(engine::Point from, engine::Point to, int frames = 6);
    /// The point on the screen, nearest to the object's middle, at which a press reaches it.
    std::optional<engine::Point> tapPointOf(const engine::DisplayObject& object) const;

    // What came of it.

    /// The warnings and errors logged so far, among them every exception that ended a handler.
    const std::vector<std::string>& errors() const { return device.log.problems; }
    /// What the screen shows of the stage and around it: all of it, also where a tall phone reaches past
    /// `Main::displayHeight`.
    engine::Rect visibleStage() const;
    engine::Image picture(double scale = 1) const;
    void screenshot(const std::filesystem::path& png, double scale = 1) const;

    standin::HeadlessPlatform device;
    /// Read by the first `start`.
    std::filesystem::path artFolder;

private:
    shell::Scene& startedScene() const;
    void notify(const platform::Signal<>& event);
    void deliverDue();

    std::unique_ptr<engine::Library> library_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<shell::Main> main_;
    std::int64_t frames_ = 0;
};

}  // namespace harness
