/*
 * Runs the title screen step by step. Apart from the test button, a button's listener only notes
 * the press in pressed_; play_loop then acts on it, advances the fade, poses the butlers and runs
 * the pops that exist. _start wires the buttons and picks one of three looks from the tutorial
 * flag and the sticker check. A start press changes the scene at once after the tutorial; during
 * it, the press sets fading_, and later loops carry the fade through to the scene change.
 */
#include <utility>

#include "ads/AdManager.h"
#include "menu/MenuScene.h"
#include "menu/select/LineAtPop.h"
#include "menu/share/CompletePop.h"
#include "progress/Pro.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneClass.h"
#include "shell/SceneController.h"
#include "sound/SoundMaster.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/McUtil.h"
#include "tarnkit/utility/Random.h"

namespace menu {
namespace {

/// The first screen. Until the tutorial is done its start button fades it into stage 1; after that it leads to the
/// stage select, and once everything is collected the cast dresses up for the occasion.
class TitleScene final : public MenuScene {
public:
    TitleScene() : MenuScene("TitleScene") {}

    void _start() override {
        startLoop();
        registerButtons();
        if (!isTutorial()) main.pro->playMainBgm();
        chooseLook();
        main.adManager->setHouchiOn(false);
        main.adManager->setChudanFukkiOn(false);
        if (main.adManager->zengamenCnt == 0) main.adManager->showJishaZengamen();
    }

    void play_loop() override {
        // The press is cleared before it is acted on, so it counts once. Of two presses between
        // loops, the later one wins.
        actOn(std::exchange(pressed_, Button::NONE));
        if (fading_) fadeIntoTutorial();
        poseButlers();
        // Both pops stay null until their button is first pressed.
        if (lineAtPop_) lineAtPop_->_loop();
        if (completePop_) completePop_->_loop();
    }

    void _remove() override {
        MenuScene::_remove();
        // Leaving during the tutorial lets sound effects play on, the start button's among them.
        if (!isTutorial()) main.soundMaster->stopSEAll();
    }

private:
    enum class Button { NONE, START, FRIEND, PRIVACY, CERTIFICATE };

    static constexpr double TUTORIAL_BACKGROUND_ALPHA = 0.75;
    static constexpr double BACKGROUND_FADE = 0.025;
    static constexpr double FOREGROUND_FADE = 0.05;
    static constexpr double ZOOM_STEP = 0.01;
    static constexpr int BUTLER_POSES = 4;

    bool isTutorial() const { return main.pro->getTutorialFlg(); }

    void registerButtons() {
        main.myClickManager->addEventListener(startBtn, [this] { pressed_ = Button::START; });
        addButton(clip("lineBtn"), [this] { pressed_ = Button::FRIEND; });
        addButton(clip("privacyBtn"), [this] { pressed_ = Button::PRIVACY; });
        addButton(
            clip("completeBtn"), [this] { pressed_ = Button::CERTIFICATE; }, "");
        for (const char* name : {"privacyBtn", "lineBtn", "completeBtn"}) {
            clip(name).setY(clip(name).y() + tarnkit::Device::display().adjustBottom());
        }
        // Outside debug mode the test button is neither shown nor given a listener here.
        if (main.pro->TEST_DEBUG == 0) return;
        clip("testAllClearBtn").show();
        addButton(clip("testAllClearBtn"), [this] {
            main.pro->testAllKaiho();
            main.pro->_loop();
        });
    }

    void chooseLook() {
        // Never true during the tutorial, so exactly one of the tutorial, ordinary and complete
        // looks is chosen below.
        const bool complete = !isTutorial() && main.pro->checkStickerComp();
        showIf(isTutorial(), {"ojo_tutorial", "haikei_tutorial"});
        showIf(!isTutorial(), {"privacyBtn", "lineBtn", "light"});
        showIf(!isTutorial() && !complete, {"ojo", "kurofuku"});
        showIf(complete, {"completeBtn", "kirakira_complete", "kurofuku_complete", "ojo_complete"});
        if (isTutorial()) haikei.setAlpha(TUTORIAL_BACKGROUND_ALPHA);
    }

    void showIf(bool shown, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            clip(name).setVisible(shown);
            // Hiding a clip also stops it; showing one does not start it here.
            if (!shown) stopAll(clip(name));
        }
    }

    void actOn(Button button) {
        switch (button) {
            case Button::NONE: break;
            case Button::START: start(); break;
            case Button::FRIEND: bringUp(lineAtPop_)._open(); break;
            case Button::PRIVACY: server::SysUtil::openPrivacyPolicy(); break;
            case Button::CERTIFICATE: bringUp(completePop_, CompletePop::Opener::TITLE)._open(); break;
        }
    }

    void start() {
        if (isTutorial()) {
            // The fade takes many loops, and a second press would play the sound again.
            tarnkit::McUtil::disableTap(startBtn);
            main.soundMaster->playSE("SE_START_BTN");
            fading_ = true;
        } else {
            main.sceneController->toScene(shell::SceneId::SELECT);
            main.soundMaster->playSE("SE_STAGE_IN");
        }
    }

    void fadeIntoTutorial() {
        haikei.setAlpha(std::max(haikei.alpha() - BACKGROUND_FADE, 0.0));
        for (const char* name : {"startBtn", "startObi", "ojo_tutorial", "title"}) {
            clip(name).setAlpha(std::max(clip(name).alpha() - FOREGROUND_FADE, 0.0));
        }
        Clip& estate = clip("haikei_tutorial");
        // This sits above the early return, so the picture keeps growing during the wait after the
        // fade.
        estate.setScale(estate.scaleX() + ZOOM_STEP);
        // The count begins only once the background is gone, because || skips the increment while
        // alpha is above 0. From 0.75 in steps of 0.025 that takes about 30 loops; at 60 fps the
        // 30th count then lets the scene change.
        if (haikei.alpha() > 0 || ++fadeDelay_ < main.fps / 2) return;
        main.pro->setStageSelectNo(1);
        main.sceneController->toScene(shell::SceneId::GAME);
    }

    void poseButlers() {
        for (const char* name : {"kurofuku", "kurofuku_complete"}) {
            const Clip& butlers = clip(name);
            // A new pose is drawn only on the last frame, so the character does not change in the
            // middle of a run.
            if (butlers.visible() && butlers.isOnLastFrame())
                butlers.clip("character").gotoAndStop(tarnkit::Random::range(1, BUTLER_POSES));
        }
    }

    // These references are bound during construction, after the MenuScene base, so the base must
    // already be able to find both clips.
    Clip& startBtn = clip("startBtn");
    Clip& haikei = clip("haikei");
    Button pressed_ = Button::NONE;
    bool fading_ = false;
    int fadeDelay_ = 0;
    std::shared_ptr<LineAtPop> lineAtPop_;
    std::shared_ptr<CompletePop> completePop_;
};

const shell::SceneClass<TitleScene> sceneClass{shell::SceneId::TITLE};

}  // namespace
}  // namespace menu
