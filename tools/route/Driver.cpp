/*
 * Turns a player's intentions into taps, drags and frames of the session, and turns whatever does
 * not come about into a `Failure` that describes the game. Waiting goes through `waitUntil`, which
 * passes time by `waitFrame`; that in turn may close an item pop-up or open and close the menu.
 * The menu's own waits take frames straight from the session, because `waitFrame` itself leads to
 * them. The game scene can vanish during any frame, so `session_.game()` is asked anew instead of
 * being kept.
 */
#include "Driver.h"

#include <algorithm>

#include "Failure.h"
#include "Instances.h"
#include "game/GameScene.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/ResultPop.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "stage/STAGE_BASE.h"

namespace route {
namespace {

constexpr int PATIENCE = 3000;

}  // namespace

game::GameScene& Driver::game() const {
    if (auto* scene = session_.game()) return *scene;
    throw Failure("expected the game screen, saw {}", describe());
}

engine::Clip& Driver::instance(const std::string& path) const {
    // The stage comes first, so its clip wins over one of the same path elsewhere in the scene.
    engine::Clip* found = session_.game() ? findPath(game().stage(), path) : nullptr;
    const shell::Scene* scene = session_.main().sceneController->startedScene();
    if (!found && scene) found = findPath(*scene, path);
    if (!found) throw Failure("expected an instance {}, saw none in {}", path, describe());
    return *found;
}

bool Driver::isReady() const {
    const game::GameScene* scene = session_.game();
    if (!scene || session_.isBehindCurtain()) return false;
    const stage::STAGE_BASE& stage = scene->stage();
    const bool isScrolling = scene->scroller().isScrolling() || stage.rightMoveFlg || stage.leftMoveFlg;
    return !scene->cutIn().isRunning() && stage._step == stage::STAGE_BASE::STEP_GAME && !isScrolling &&
           stage.itemRequests.empty() && !scene->itemBar().isMoving();
}

std::string Driver::describe() const {
    const game::GameScene* scene = session_.game();
    if (!scene) return session_.scene() ? std::string(shell::className(session_.scene())) : "a change of scene";
    const stage::STAGE_BASE& stage = scene->stage();
    if (!stage.endTag.empty()) return "the stage ended with " + stage.endTag;
    return fmt::format("step {} on screen {}", stage._step, stage.setTileNoThis());
}

void Driver::waitFrame() {
    const game::ItemGetPop* itemGet = session_.game() ? game().pops().itemGet() : nullptr;
    if (itemGet && itemGet->getIsStat() > 0) {
        onPopUp();
        tap(*findPath(*itemGet, "_closeBtn"));
    } else if (isPauseDue()) {
        // The stage sees the frame of the press only once the menu has closed, so this too is one stage frame.
        isPausing_ = true;
        // A press that was lost has still let time pass, so it counts as the wait. The counter is
        // already back at 0, and the next pause comes a full interval later.
        if (pressMenu()) closeMenu();
        isPausing_ = false;
    } else {
        session_.frame();
    }
}

bool Driver::isPauseDue() {
    if (pauseEvery_ <= 0 || !session_.game() || game().cutIn().isRunning() || game().pops().holdsStage()) return false;
    // The count grows only on calls that get past the line above. With `pauseEvery_` at 10, the
    // tenth such call pauses; if the menu button is covered then, the count is kept and the pause
    // falls on the first later call that finds it free.
    if (++framesSincePause_ < pauseEvery_ || !session_.tapPointOf(menuButton())) return false;
    framesSincePause_ = 0;
    return true;
}

void Driver::waitUntil(const std::string& what, const std::function<bool()>& isDone,
                       const std::function<bool()>& isHopeless) {
    // A player who has come back to the app first closes what stands in the way.
    session_.closeWhatTheReturnBrought();
    // The condition is tested before any frame passes, so one that already holds costs no time. It
    // also goes before `isHopeless`, so success wins when both are true.
    for (int frames = 0; !isDone(); ++frames) {
        if (isHopeless && isHopeless()) throw Failure("expected {}, saw {}", what, describe());
        // Counts calls of `waitFrame`, not frames of the session: a whole opening and closing of
        // the menu is one. After the 3000th the condition gets a last look.
        if (frames == PATIENCE) throw Failure("expected {}, saw {} after {} frames", what, describe(), PATIENCE);
        waitFrame();
    }
}

void Driver::waitUntilReady() {
    // A stage that is ending or has its end tag will not become ready again, so the wait fails at
    // once instead of running out its patience.
    waitUntil(
        "play to go on", [this] { return isReady(); },
        [this] { return session_.game() && (game().stage().isInEnding() || !game().stage().endTag.empty()); });
}

void Driver::waitForScene(shell::SceneId scene) {
    waitUntil(std::string(shell::className(scene)), [&] { return session_.scene() == scene; });
}

bool Driver::tryTap(const engine::Container& target) {
    const auto point = session_.tapPointOf(target);
    if (point) session_.tap(*point);
    return point.has_value();
}

void Driver::tap(engine::Clip& target) {
    if (tryTap(target)) return;
    throw Failure("expected {} to take a tap, but {}", target.name(), whyNotTappable(session_.runtime(), target));
}

void Driver::waitForControl(const engine::Clip& control) {
    waitUntilReady();
    // A control that is still covered gets one more frame and a second wait for readiness. This
    // method does not fail over it; the tap or drag that follows does, and says why.
    if (session_.tapPointOf(control)) return;
    waitFrame();
    waitUntilReady();
}

void Driver::press(const std::string& control, bool waitsForReady) {
    if (waitsForReady) waitForControl(game().clip(control));
    tap(game().clip(control));
}

void Driver::drag(int itemNo, engine::Clip& target, bool waitsForReady) {
    const auto slot = [this](std::ptrdiff_t index) -> engine::Clip& {
        return game().clip(fmt::format("itemBoxPop.itemBox.itemMC_{}", index + 1));
    };
    if (waitsForReady) waitForControl(slot(0));
    const std::vector<int>& items = game().itemBar().items();
    // Finds the first of several equal items. Slots are named from 1, so an item at index 2 is
    // held by `itemMC_3`.
    const auto held = std::ranges::find(items, itemNo);
    if (held == items.end()) throw Failure("expected item {} in the bar, saw it missing", itemNo);
    const engine::Clip& icon = slot(held - items.begin());
    const auto from = session_.tapPointOf(icon);
    if (!from)
        throw Failure("expected item {} to take a press, but {}", itemNo, whyNotTappable(session_.runtime(), icon));

    // The end point is worked out when the session asks for it, so a target that has moved since
    // the press is met where it then is. The finger goes `DRAG_LIFT` off the centre in y, and it
    // is the finger, not the centre, that must be on the screen.
    session_.drag(*from, [&] {
        const engine::Point finger = target.globalBounds().centre() + engine::Point{0, game::ItemBar::DRAG_LIFT};
        if (!SCREEN.contains(finger)) throw Failure("expected {} within reach, saw it off the screen", target.name());
        return finger;
    });
}

engine::Clip& Driver::menuButton() const {
    return game().clip("headerPop.header._menuBtn");
}

bool Driver::pressMenu() {
    tap(menuButton());
    // The press lets time pass, so the game is looked up again before its menu is read.
    const game::MenuPop* menu = session_.game() ? game().pops().menu() : nullptr;
    return menu && menu->visible();
}

void Driver::answerMenu(const std::string& button) {
    // Needs a menu that exists, which `pressMenu` has confirmed by returning true.
    const game::MenuPop& menu = *game().pops().menu();
    // The button is not tapped while the state is 0, when the menu is still opening.
    for (int frames = 0; menu.getIsStat() == 0; ++frames) {
        if (frames == PATIENCE) throw Failure("expected the menu to open, saw it stuck");
        session_.frame();
    }
    onPopUp();
    tap(*findPath(menu, button));
}

void Driver::closeMenu() {
    answerMenu("_closeBtn");
    for (int frames = 0; game().pops().menu()->visible(); ++frames) {
        if (frames == PATIENCE) throw Failure("expected the menu to close, saw it stuck");
        session_.frame();
    }
}

void Driver::openMenu() {
    do {
        waitUntil("the menu button to take a tap",
                  [this] { return !game().cutIn().isRunning() && session_.tapPointOf(menuButton()); });
    } while (!pressMenu());
}

void Driver::openAndCloseMenu() {
    openMenu();
    closeMenu();
}

void Driver::retry() {
    leaveBy("_retryBtn", shell::SceneId::GAME);
}

void Driver::leaveStage() {
    leaveBy("_stageBtn", shell::SceneId::SELECT);
}

void Driver::leaveBy(const std::string& button, shell::SceneId destination) {
    if (game().stage().endTag.empty()) {
        openMenu();
        answerMenu(button);
    } else {
        // The result may show its button before it listens to it, so the button is pressed until it acts.
        waitUntil("the result's " + button + " to act", [&] {
            // The condition does the work here: each check tries one tap and then looks whether
            // the game has gone. It uses `tryTap` because a button that cannot be reached yet is
            // no failure.
            if (const game::ResultPop* result = session_.game() ? game().pops().result() : nullptr) {
                tryTap(*findPath(*result, button));
            }
            return !session_.game();
        });
    }
    // For a retry the destination is the game screen again. Without this wait the old game could
    // pass for the new one, and `waitForScene` would return too early.
    waitUntil("the stage to be left", [this] { return !session_.game(); });
    waitForScene(destination);
}

}  // namespace route
