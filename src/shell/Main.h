#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/display/Container.h"
#include "platform/Platform.h"
#include "platform/Subscription.h"
#include "shell/SceneId.h"

namespace ads {
class AdManager;
}
namespace engine {
class Runtime;
}
namespace game {
class BitmapDataMaster;
}
namespace progress {
class Pro;
class Tables;
class TextManager;
}  // namespace progress
namespace save {
class BaseSharedObject;
class DataIkouPop;
}  // namespace save
namespace server {
class MyDB;
struct ServerAccessEvent;
}  // namespace server
namespace sound {
class SoundMaster;
}

namespace shell {

class ButtonManager;
class MainShori;
class MyClickManager;
class SceneController;
class TapEffectManager;

/// The application object: the root of the display, and the place where the game's folders meet. Constructing it
/// starts the app and destroying it ends the app. While one lives, a second does nothing.
class Main final : public engine::Container {
public:
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int displayHeightMax = 1270;
    /// The app's id on the API server.
    static constexpr int appID = 250;
    /// A longer absence restarts the app at `titleSceneClass`.
    static constexpr unsigned rebootMinutes = 15;
    static constexpr SceneId titleSceneClass = SceneId::TITLE;

    Main(engine::Runtime& runtime, platform::Platform platform);
    ~Main() override;
    /// Null while no app runs.
    static Main* getInstance();

    /// The player's sound switch: 0 on, 1 off. Setting it saves it at once, and changes no volume.
    int soundNg() const { return soundFlg; }
    void setSoundNg(int value);
    /// Throws the switch, and turns the music and the effects on or off with it.
    void toggleSound();

    /// The back key.
    void keyDown();
    /// Whether a change between these scenes may show an interstitial.
    bool interAdCheckCallback(std::optional<SceneId> maeScene, SceneId tugiScene);

    // Moments in the app's life. Each writes a line to the log.
    void appStartCallback();
    void interAdStartCallback(bool isVideoAd, const std::string& kubun);
    void interAdEndCallback(bool isVideoAd, const std::string& kubun);
    void activateCallback();
    void deactivateCallback();
    void rebootCallback();
    void exitCallback();
    void serverTimeUpdatedCallback(const server::ServerAccessEvent& event);

    engine::Runtime& runtime;
    const platform::Platform platform;

    const std::string appName = "Tivalune";
    const std::string appPrefix = "zib";
    /// The path of the app's link in share texts.
    const std::string scheme = "qv-" + appPrefix;
    /// The host of the API server; empty when there is none.
    const std::string domain;

    /// 1 while the app is suspended.
    int chudanFlg = 0;
    /// The frame rate by which all timings are counted. It keeps its value while the app is suspended.
    int fps = 24;
    /// What the screen shows, in stage units, as far as the game lays it out: on a taller screen the height is capped.
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;
    /// What a screen taller or wider than the backgrounds run shows where no drawing reaches: a deep plum.
    static constexpr engine::Color screenEdgeColor = engine::Color::rgb(0x4f2438);
    int soundFlg = 0;

    /// All that the screen shows, in stage units, also beyond `displayHeight`; the stage until the display is measured.
    engine::Rect wholeScreen() const;

private:
    // Declared before the managers, which may log and call `getInstance` until they are gone.
    class Tenure;
    std::unique_ptr<Tenure> tenure_;

public:
    // The managers. Each may use those above it until it is destroyed.
    std::unique_ptr<progress::TextManager> textManager;
    std::unique_ptr<progress::Tables> tables;
    std::unique_ptr<save::BaseSharedObject> so;
    std::unique_ptr<progress::Pro> pro;
    std::unique_ptr<server::MyDB> myDB;
    std::unique_ptr<game::BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<ButtonManager> buttonManager;
    std::unique_ptr<sound::SoundMaster> soundMaster;
    std::unique_ptr<MainShori> mainShori;
    std::unique_ptr<ads::AdManager> adManager;
    std::unique_ptr<TapEffectManager> tapEffectManager;
    std::unique_ptr<SceneController> sceneController;
    /// Null until it is first shown.
    std::unique_ptr<save::DataIkouPop> dataIkouPop;

private:
    // The steps of start-up, in their order.
    void loadTables();
    void openSaveStore();
    void setUpDevice();
    void setUpAds();
    void setUpScenes();
    void setUpInput();
    void setUpSound();
    void loadProgress();
    void applySoundSwitch();
    void sendInstallPing();
    void showTitle();

    bool closeCoveringAd();

    platform::Subscription backKey_;
};

}  // namespace shell
