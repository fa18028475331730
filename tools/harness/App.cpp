/*
 * Runs the app on a simulated device, without a window. start builds the runtime and the app's
 * main object over a device that outlives them, and end or kill takes them down again. step and
 * passTime advance the device's clock and deliver what has come due; waiting, tapping and dragging
 * are built on them. A search finds a point where a tap reaches a given object, and the stage can
 * be drawn to a picture at any moment.
 */
#include "harness/App.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/art/Library.h"
#include "engine/render/Renderer.h"
#include "harness/BlankScene.h"
#include "shell/BaseLoading.h"
#include "shell/MainShori.h"

namespace harness {

namespace {

/// An object is searched for a tappable point on a grid of this many steps from its middle to each edge.
constexpr int SEARCH_STEPS = 8;

// Multiplies before dividing, so that the rounding does not add up: at 24 frames a second the
// starts are 0, 41, 83 and 125 ms, and frame 24 starts at exactly 1000.
std::int64_t frameStartMs(std::int64_t frame) {
    return frame * 1000 / engine::Runtime::DEFAULT_FRAME_RATE;
}

/// Whether a press on `target` is one on `object`. Only containers are targets; anything else counts for its parent.
bool reaches(const engine::Container* target, const engine::DisplayObject& object) {
    const auto* container = dynamic_cast<const engine::Container*>(&object);
    return target && (container ? container->contains(*target) : target == object.parent());
}

}  // namespace

App::App(platform::Settings settings, Start when)
    : device(std::move(settings)), artFolder(device.files.assetFolder() / "art") {
    if (when == Start::NOW) start();
}

App::~App() = default;

void App::start() {
    if (isRunning()) throw std::runtime_error("The app is already running.");
    // Made at the first start and kept by kill, so restarts share it. A change of artFolder after
    // that first start has no effect on it.
    if (!library_) library_ = std::make_unique<engine::Library>(artFolder);
    device.lifecycle.exitCode.reset();
    // Lets go of an old runtime before the new one is built; the assignment alone would have both
    // alive for a moment.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(*library_);
    // The device's clock runs on across restarts, so a new runtime first has to catch up with it,
    // before the main object is built on it.
    runtime_->advanceTo(static_cast<double>(device.clock.elapsedMs()));
    main_ = std::make_unique<shell::Main>(*runtime_, device.platform());
}

void App::end() {
    notify(device.lifecycle.exiting);
    kill();
}

// Ends the app without the exiting signal, as when the system stops it. The main object refers to
// the runtime and so has to go first.
void App::kill() {
    main_.reset();
    runtime_.reset();
}

void App::restart() {
    end();
    start();
}

shell::Main& App::main() const {
    if (!isRunning()) throw std::runtime_error("The app is not running.");
    return *main_;
}

void App::notify(const platform::Signal<>& event) {
    runtime().guard([&] { event.emit(); });
}

void App::step(int frames) {
    // frames_ runs on over all calls, which keeps the uneven frame lengths of 41 and 42 ms in
    // their right sequence. Time passes before the tick, so what falls due within the frame is
    // delivered ahead of it.
    for (int i = 0; i < frames; ++i, ++frames_) {
        passTime(frameStartMs(frames_ + 1) - frameStartMs(frames_));
        runtime().tick();
    }
}

void App::passTime(std::int64_t ms) {
    device.clock.advance(ms);
    deliverDue();
}

void App::deliverDue() {
    runtime().deliverDue(static_cast<double>(device.clock.elapsedMs()), [this] { device.poll(); });
}

// The condition is tested before each step, so one that already holds costs no time. With
// maxFrames 3 there are at most three steps and four tests, the last of them after the third step.
bool App::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int waited = 0; !condition(); ++waited) {
        if (waited == maxFrames) return false;
        step();
    }
    return true;
}

void App::waitForScene(shell::SceneId id) {
    const shell::SceneController& scenes = *main().sceneController;
    // The scene is already the current one while the loading screen still covers it, so both are
    // waited for.
    if (waitUntil([&] { return scenes.getStartClass() == id && !scenes.loading->isShown(); })) return;
    throw std::runtime_error(fmt::format("{} did not open; the running scene is {}.\n{}", className(id),
                                         className(scenes.getStartClass()), fmt::join(errors(), "\n")));
}

void App::goTo(shell::SceneId id) {
    main().sceneController->toScene(id);
    waitForScene(id);
}

void App::useBlankScene(shell::SceneId id) {
    main().sceneController->registScence(id, [] { return std::make_shared<BlankScene>(); });
}

shell::Scene& App::startedScene() const {
    shell::Scene* scene = main().sceneController->startedScene();
    if (!scene) throw std::runtime_error("No scene is running.");
    return *scene;
}

// Like moveTo and release, this delivers what is due without moving the clock; only step lets time
// pass.
void App::press(engine::Point point) {
    runtime().pointerDown(point);
    deliverDue();
}

void App::moveTo(engine::Point point) {
    runtime().pointerMove(point);
    deliverDue();
}

void App::release(engine::Point point) {
    runtime().pointerUp(point);
    deliverDue();
}

// A drag of no frames: press, one frame, release at the same point, one more frame.
void App::tap(engine::Point point) {
    drag(point, point, 0);
}

void App::tap(const engine::DisplayObject& object) {
    const auto point = tapPointOf(object);
    if (!point) throw std::runtime_error(fmt::format("No tap reaches \"{}\".", object.name()));
    tap(*point);
}

// With 4 frames the pointer moves to 0.25, 0.5, 0.75 and 1 of the way, one frame after each move,
// so it has arrived before the release. With 0 the loop is skipped, and with it the division by
// frames.
void App::drag(engine::Point from, engine::Point to, int frames) {
    press(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        const double share = static_cast<double>(frame) / frames;
        moveTo({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        step();
    }
    release(to);
    step();
}

std::optional<engine::Point> App::tapPointOf(const engine::DisplayObject& object) const {
    const engine::Rect box = object.globalBounds().intersected(visibleStage());
    if (box.isEmpty()) return std::nullopt;
    // Splits the box into 17 by 17 cells and tries their middles, so that the outermost points
    // stay inside the edge: a box 170 wide has steps of 10, and the farthest point lies 80 from
    // the middle, not 85.
    const double stepX = box.width / (2 * SEARCH_STEPS + 1);
    const double stepY = box.height / (2 * SEARCH_STEPS + 1);
    // Square rings from the middle outwards, so that a point near the centre wins. If none fits,
    // all 289 points have been tried.
    for (int ring = 0; ring <= SEARCH_STEPS; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the rows between only at their
            // two ends: in ring 2, row 0 tries columns -2 and 2. Ring 0 falls under the first
            // case, as a stride of 0 would never end.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                // Whole units, as a mouse gives them.
                const engine::Point point{std::round(box.centre().x + column * stepX),
                                          std::round(box.centre().y + row * stepY)};
                if (reaches(runtime().pick(point), object)) return point;
            }
        }
    }
    return std::nullopt;
}

engine::Rect App::visibleStage() const {
    // The whole screen, which on a tall phone reaches past the part that the game lays out for.
    const double width = main().mainShori->originalDisplayWidth;
    const double height = main().mainShori->originalDisplayHeight;
    // Centred on the stage, so the corner turns negative where the screen is larger: a screen 200
    // units higher than the stage begins at y = -100.
    return {(shell::Main::stageWidth - width) / 2, (shell::Main::stageHeight - height) / 2, width, height};
}

engine::Image App::picture(double scale) const {
    const engine::Rect view = visibleStage();
    engine::Renderer renderer;
    renderer.render(runtime().drawList(), {.width = static_cast<int>(view.width * scale),
                                           .height = static_cast<int>(view.height * scale),
                                           .stageToPixels = engine::Matrix::scaling(scale, scale) *
                                                            engine::Matrix::translation(-view.x, -view.y),
                                           .backdrop = shell::Main::screenEdgeColor});
    return renderer.frame();
}

void App::screenshot(const std::filesystem::path& png, double scale) const {
    const std::vector<std::uint8_t> bytes = picture(scale).encodePng();
    std::ofstream file(png, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // A failed opening leaves the stream in an error state just as a failed write does, so this
    // one test covers both.
    if (!file.flush()) throw std::runtime_error("Cannot write " + png.string());
}

}  // namespace harness
