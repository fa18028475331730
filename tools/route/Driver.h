#pragma once

#include <functional>
#include <string>

#include "Session.h"
#include "engine/display/Clip.h"

namespace route {

/// Plays the game screen as a patient player would: waits for things, finds them and touches them.
class Driver {
public:
    /// With `pauseEvery` above 0 the menu is opened and closed after every so many frames of waiting.
    Driver(Session& session, int pauseEvery) : session_(session), pauseEvery_(pauseEvery) {}

    /// The running game screen; fails if there is none.
    game::GameScene& game() const;
    /// Looked for in the stage, then in the rest of the scene.
    engine::Clip& instance(const std::string& path) const;
    /// Whether the game would act on any input now, and has nothing in hand.
    bool isReady() const;
    /// The state of the game, for a failure's message.
    std::string describe() const;
    bool isPausing() const { return isPausing_; }

    /// Lets one frame of the stage pass, closing an item-get pop-up or an ad that is in the way.
    void waitFrame();
    /// Closes first what the return to the app brought. Fails when it takes too long, or when `isHopeless`.
    void waitUntil(const std::string& what, const std::function<bool()>& isDone,
                   const std::function<bool()>& isHopeless = {});
    void waitUntilReady();
    void waitForScene(shell::SceneId scene);

    void tap(engine::Clip& target);
    /// Presses one of the game screen's own controls, which a stage's request shows a frame late.
    void press(const std::string& control, bool waitsForReady);
    void drag(int itemNo, engine::Clip& target, bool waitsForReady);
    void openAndCloseMenu();
    void retry();
    /// Goes to the select screen, by the result's button if the stage has ended and else through the menu.
    void leaveStage();

    /// Called when a pop-up stands open, just before it is answered.
    std::function<void()> onPopUp = [] {};

private:
    bool tryTap(const engine::Container& target);
    void waitForControl(const engine::Clip& control);
    engine::Clip& menuButton() const;
    bool isPauseDue();
    /// False when the press was lost to a request of the stage.
    bool pressMenu();
    void openMenu();
    void answerMenu(const std::string& button);
    void closeMenu();
    void leaveBy(const std::string& button, shell::SceneId destination);

    Session& session_;
    int pauseEvery_;
    int framesSincePause_ = 0;
    bool isPausing_ = false;
};

}  // namespace route
