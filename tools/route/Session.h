#pragma once

#include <functional>
#include <set>
#include <string>

#include "harness/App.h"

namespace game {
class GameScene;
}

namespace route {

/// One run of the app on an empty save, in which every frame is checked for faults.
class Session {
public:
    explicit Session(platform::DeviceKind device = platform::DeviceKind::WINDOWS) : app_({.device = device}) {}

    void restart() { app_.restart(); }
    /// Starts the app again on a save whose tutorial is done and on which these stages are open.
    void restartWithStagesOpen(const std::function<bool(const std::string& tag)>& isOpen);

    shell::Main& main() const { return app_.main(); }
    engine::Runtime& runtime() const { return app_.runtime(); }
    std::optional<shell::SceneId> scene() const { return main().sceneController->getStartClass(); }
    /// Null unless the game screen runs.
    game::GameScene* game() const;
    bool isBehindCurtain() const;
    bool isUnderAd() const;
    /// Throws `Failure` for a tag that the table lacks.
    int stageNoOf(const std::string& tag) const;
    int frameCount() const { return frameCount_; }
    std::optional<engine::Point> tapPointOf(const engine::DisplayObject& target) const {
        return app_.tapPointOf(target);
    }

    /// Runs one frame. Throws `Failure` if the app has logged a problem or missed a picture or a sound.
    void frame();
    /// Each of these ends with the frame that acts on it.
    void tap(engine::Point point);
    void drag(engine::Point from, const std::function<engine::Point()>& to);
    void pressBackKey() { app_.pressBackKey(); }
    /// Sends the app to the background for that long. What covers the screen on its return stays up, whatever
    /// `dismissesAds` says, until `closeWhatTheReturnBrought`.
    void stayAway(int seconds);
    void closeWhatTheReturnBrought();

    /// Closes each promotion and interstitial as it appears, and watches each dummy video to its end.
    bool dismissesAds = true;
    std::function<void()> beforeFrame = [] {};
    std::function<void()> afterFrame = [] {};

private:
    void checkFaults() const;
    void checkOutline(const game::GameScene& scene) const;
    void dismissAd();
    /// Closes the interstitial or promotion on top by its close button, unless that is not yet within reach.
    void closeAd();

    harness::App app_;
    int frameCount_ = 0;
    bool isAdLeftUp_ = false;
    /// The names of the pictures that the stages' outlines make, once asked for.
    mutable std::set<std::string> outlined_;
};

}  // namespace route
