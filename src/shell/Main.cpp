/*
 * Starts the running app, links its managers and ends it. The constructor takes a `Tenure`, which
 * publishes the object for `getInstance` and puts it on the stage, and then runs the start-up
 * steps in a fixed order, as later ones dereference what earlier ones build. After that, control
 * arrives through the back key, the ad callbacks and calls from `MainShori`. The sound switch is
 * held both in `soundFlg` and in the save, and the two are kept equal by writing the save first
 * and reading it back.
 */
#include "shell/Main.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "game/BitmapDataMaster.h"
#include "platform/Lifecycle.h"
#include "platform/Settings.h"
#include "progress/Pro.h"
#include "progress/TextManager.h"
#include "save/DataIkouPop.h"
#include "save/ErrorScreen.h"
#include "save/MySqlLite.h"
#include "server/MyDB.h"
#include "server/ServerAccessEvent.h"
#include "shell/ButtonManager.h"
#include "shell/InterAdRules.h"
#include "shell/MainShori.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "shell/TapEffectManager.h"
#include "sound/SoundDG.h"
#include "sound/SoundMaster.h"
#include "tarnkit/core/Host.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Device.h"

namespace shell {

namespace {

constexpr std::string_view LOG_NAME = "Main";
// The key under which saves on players' devices hold the switch. Under another name,
// `applySoundSwitch` would no longer find their choice.
constexpr const char* SOUND_SWITCH_KEY = "soundFlg";

// Set and cleared by `Tenure` alone. While it is not null, the constructor of a second `Main`
// returns early.
Main* running = nullptr;

void logInfo(std::string_view text) {
    tarnkit::Log::logInfo(LOG_NAME, text);
}

std::string_view interAdKind(bool isVideoAd) {
    return isVideoAd ? "動画" : "静止";
}

}  // namespace

/// All that being the running app changes outside `Main`. It is undone even when start-up throws.
class Main::Tenure {
public:
    explicit Tenure(Main& main) : main_(main), host_(main.platform) {
        running = &main;
        // The host owns the app, so the stage only borrows it.
        main.runtime.stage().addChild(std::shared_ptr<Main>(&main, [](Main*) {}));
        main.runtime.setErrorHandler([](std::string_view message) { tarnkit::Log::logError(LOG_NAME, message); });
    }

    ~Tenure() {
        main_.runtime.setErrorHandler(nullptr);
        main_.removeFromParent();
        running = nullptr;
    }

private:
    Main& main_;
    tarnkit::Host host_;
};

Main::Main(engine::Runtime& runtime, platform::Platform platform)
    : runtime(runtime), platform(platform), domain(platform.settings.apiHost) {
    // A second instance keeps `tenure_` and its managers null, so destroying it leaves `running`
    // and the first app as they are.
    if (running) return;
    // Must precede the steps below: they build objects that look the app up through `getInstance`,
    // as `MainShori::instance` does.
    tenure_ = std::make_unique<Tenure>(*this);

    loadTables();
    openSaveStore();
    setUpDevice();
    setUpAds();
    setUpScenes();
    setUpInput();
    setUpSound();
    loadProgress();
    applySoundSwitch();
    sendInstallPing();
    showTitle();
}

// Runs only if the constructor finished. When a start-up step throws, the members built so far are
// destroyed without this body, `tenure_` after the managers.
Main::~Main() {
    // Whatever is on the display goes while the managers it uses are still there.
    sceneController.reset();
    removeChildren();
}

Main* Main::getInstance() {
    return running;
}

/// Comes first, so that a broken table ends start-up before the save has been touched.
void Main::loadTables() {
    using progress::Tables;
    textManager = std::make_unique<progress::TextManager>(platform.files);
    for (const char* file : {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE}) {
        textManager->addFile(file);
    }
    // `Tables` is built from the text manager, so the three files have to be added before this.
    tables = std::make_unique<Tables>(*textManager);
}

// Comes before `setUpDevice`, because `MainShori::init` begins by migrating `so->data`.
void Main::openSaveStore() {
    so = std::make_unique<save::MySqlLite>(platform, appPrefix, appID, std::make_unique<save::ErrorScreen>(*this));
}

void Main::setUpDevice() {
    // Stored before `init` runs, so that `MainShori::instance` already finds it during the rest of
    // start-up. `init` also creates `adManager`, which `setUpAds` and `setUpScenes` dereference.
    mainShori = std::make_unique<MainShori>();
    mainShori->init();
    tarnkit::Device::display().setup({0, 0, stageWidth, stageHeight});
    backKey_ = platform.lifecycle.backKeyPressed.connect([this] { keyDown(); });
}

// Centres the uncapped display on the stage, so the origin turns negative where the screen shows
// more than the stage. A display of 640 by 1422 units gives x = 0 and y = (1120 - 1422) / 2 =
// -151.
engine::Rect Main::wholeScreen() const {
    if (!mainShori) return {0, 0, stageWidth, stageHeight};
    const double width = mainShori->originalDisplayWidth;
    const double height = mainShori->originalDisplayHeight;
    return {(stageWidth - width) / 2, (stageHeight - height) / 2, width, height};
}

void Main::setUpAds() {
    engine::Library& art = runtime.library();
    adManager->useJishaZengamen();
    adManager->useJishaWall(art.picture("JishaHaikei"), art.picture("JishaCloseBtn"), art.picture("JishaTitle"));
    adManager->useInterAdMC(std::bind_front(&Main::interAdStartCallback, this),
                            std::bind_front(&Main::interAdEndCallback, this));
    adManager->setHouchiOn(true);
    adManager->setChudanFukkiOn(true);
    adManager->setNetworkWatcher(true, titleSceneClass);
}

void Main::setUpScenes() {
    sceneController =
        std::make_unique<SceneController>(*this, *adManager, std::bind_front(&Main::interAdCheckCallback, this));
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    for (const SceneId id : {SceneId::TITLE, SceneId::GAME, SceneId::SELECT, SceneId::STICKER}) {
        sceneController->registScence(id, findSceneClass(id));
    }
}

void Main::setUpInput() {
    myClickManager = std::make_unique<MyClickManager>();
    buttonManager = std::make_unique<ButtonManager>(*this);
    tapEffectManager = std::make_unique<TapEffectManager>(*this);
}

void Main::setUpSound() {
    soundMaster = std::make_unique<sound::SoundMaster>(*this);
    sound::SoundDG::regist();
    soundMaster->muteSet();
    soundMaster->initMasterVolume();
}

void Main::loadProgress() {
    bitmapDataMaster = std::make_unique<game::BitmapDataMaster>(*this, runtime.library());
    // Reads both the save and the tables, so it needs `openSaveStore` and `loadTables` to be done.
    pro = std::make_unique<progress::Pro>(*so, *tables);
    if (pro->NOAD_MODE > 0) adManager->enableVideoAdSkipMode();
    pro->createPlayData();
    pro->addToPlayData();
}

// Takes the value from the save, not from `soundFlg`, so a new setting must be stored before this
// is called. A stored value other than 0 or 1 leaves both volumes as they are.
void Main::applySoundSwitch() {
    soundFlg = so->data[SOUND_SWITCH_KEY].toInt();
    if (soundFlg == 1) {
        soundMaster->volOffBGM();
        soundMaster->volOffSE();
    } else if (soundFlg == 0) {
        soundMaster->volOnBGM();
        soundMaster->volOnSE();
    }
}

void Main::sendInstallPing() {
    myDB = std::make_unique<server::MyDB>();
    myDB->_install(*so);
}

// The last step, because a scene change can lead to `interAdCheckCallback`, which dereferences
// `pro`.
void Main::showTitle() {
    // Nothing has been drawn yet that could need time to settle.
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.1);
    sceneController->toScene(titleSceneClass);
}

void Main::setSoundNg(int value) {
    // Any value above 1 counts as off and any below 0 as on, so 5 is saved as 1.
    soundFlg = std::clamp(value, 0, 1);
    so->data[SOUND_SWITCH_KEY] = soundFlg;
    so->flush();
}

// Goes through the save: from 0, `setSoundNg` stores 1, and `applySoundSwitch` reads that 1 back
// and turns both volumes off.
void Main::toggleSound() {
    setSoundNg(soundFlg == 1 ? 0 : 1);
    applySoundSwitch();
}

// One press does one thing: if it closes an ad, the scene stays. On the title, and in the game
// while the tutorial flag is set, the key changes nothing.
void Main::keyDown() {
    if (closeCoveringAd()) return;
    const auto scene = sceneController->getStartClass();
    if (scene == SceneId::SELECT) {
        sceneController->toScene(SceneId::TITLE);
    } else if (scene == SceneId::STICKER || (scene == SceneId::GAME && !pro->getTutorialFlg())) {
        sceneController->toScene(SceneId::SELECT);
    }
}

// Closes one layer at most, the first found in this order, and tells whether it did. With two ads
// open, the second needs another press.
bool Main::closeCoveringAd() {
    if (adManager->isShownJishaZengamen()) {
        adManager->closeJishaZengamen();
    } else if (adManager->isShownInterAdMC()) {
        adManager->closeInterAdMC();
    } else if (adManager->isShownJishaWall()) {
        adManager->closeJishaWall();
    } else {
        return false;
    }
    return true;
}

bool Main::interAdCheckCallback(std::optional<SceneId> maeScene, SceneId tugiScene) {
    logInfo("************** interAdCheckCallback ***************");
    logInfo(fmt::format("前回のシーンのクラス:{}", className(maeScene)));
    logInfo(fmt::format("次のシーンのクラス:{}", className(tugiScene)));
    // Has to come before the gap is asked for. A pair of scenes that is refused here leaves the
    // shortened gap after a clear unused.
    if (!InterAdRules::allowsChange(*pro, maeScene, tugiScene)) return false;

    const auto secondsSinceLast = adManager->getLastInterSec();
    logInfo(fmt::format("前回インステ表示してからのシーンチェンジ数: {}", adManager->getLastInterChangeCnt()));
    logInfo(fmt::format("前回インステ表示してから経過した秒数: {}", secondsSinceLast));
    logInfo(fmt::format("前回リワード表示してから経過した秒数: {}", adManager->getLastRewardVideoSec()));
    // The comparison uses up the clear flag even when it fails. 70 seconds after the last ad, the
    // answer is yes with the flag set (70 >= 60) and no without it (70 < 120).
    return secondsSinceLast >= InterAdRules::takeRequiredGapSec(*pro);
}

void Main::appStartCallback() {
    logInfo("appStartCallback() @ アプリ起動。");
}

void Main::interAdStartCallback(bool isVideoAd, const std::string& kubun) {
    logInfo(fmt::format("interAdStartCallback() @ {}インステ開始。 区分: {}", interAdKind(isVideoAd), kubun));
}

void Main::interAdEndCallback(bool isVideoAd, const std::string& kubun) {
    logInfo(fmt::format("interAdEndCallback() @ {}インステ終了。 区分: {}", interAdKind(isVideoAd), kubun));
}

// `MainShori::activate` calls this when the frame rate is back, before the services and the scene
// resume.
void Main::activateCallback() {
    logInfo("activateCallback() @ アプリ復帰。");
}

// Called when the progress is saved and play has stopped, but before the frame rate drops to 0.
void Main::deactivateCallback() {
    logInfo("deactivateCallback() @ アプリ中断。");
}

void Main::rebootCallback() {
    logInfo("rebootCallback() @ ゲーム再起動。");
}

// Called after the last save, just before the app quits.
void Main::exitCallback() {
    logInfo("exitCallback() @ アプリ終了。");
}

void Main::serverTimeUpdatedCallback(const server::ServerAccessEvent& event) {
    logInfo("serverTimeUpdatedCallback() @ サーバー時刻更新: " + event.data);
}

}  // namespace shell
