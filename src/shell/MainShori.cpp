/*
 * Carries the app through start-up, suspension, resumption, restart and exit. `init` prepares the
 * save, measures the screen, builds the ad manager and the services, and then subscribes to the
 * platform's lifecycle events, which lead to `deactivate`, `activate` and `exit`. Two flags steer
 * the pair: `Main::chudanFlg` lets only the first of several suspensions or resumptions act, and
 * `chudanSystemFlg` marks a suspension the app started itself. The last resumption and the last
 * departure are kept as times, from which play time and the length of an absence are worked out.
 */
#include "shell/MainShori.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Screen.h"
#include "progress/Pro.h"
#include "save/BaseSharedObject.h"
#include "save/Migration.h"
#include "services/MyAnalytics.h"
#include "services/MyFirebase.h"
#include "services/MyIDFA.h"
#include "services/MyNotifications.h"
#include "services/MyOptIn.h"
#include "services/MyPushNotifications.h"
#include "services/MyShare.h"
#include "services/MyTenjin.h"
#include "services/MyUMP.h"
#include "shell/BaseLoading.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/Device.h"

namespace shell {

namespace {

// Holds the time of the last suspension in Unix seconds, whereas `activatedDate` is in
// milliseconds.
constexpr const char* LAST_LAUNCH_KEY = "System.LastLaunch";
constexpr const char* PLAY_TIME_KEY = "System.PlayTimeSec";
constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr int SECONDS_PER_MINUTE = 60;

}  // namespace

MainShori::MainShori() : SystemBaseClass("MainShori"), activatedDate(main->platform.clock.unixMs()) {}

MainShori::~MainShori() = default;

MainShori* MainShori::instance() {
    const Main* app = Main::getInstance();
    return app ? app->mainShori.get() : nullptr;
}

void MainShori::init(const std::string& lang, bool enableDebugLog) {
    isEnabledDebugLog = enableDebugLog;
    prepareSave();
    vNo = main->platform.lifecycle.version();
    claimDevice();
    main->fps = main->runtime.frameRate();
    measureDisplay();
    main->adManager = std::make_unique<ads::AdManager>(lang);
    createServices();
    followLifecycle();
}

void MainShori::prepareSave() {
    // Runs before any key is read, so the code below meets only migrated data.
    save::Migration().migrate(main->so->data);
    flushDB();
    if (getFromDB("install", 0).toInt() == 0) setForDB("System.EventUserKubun", 1, true);
}

// Called at start-up and again on each resumption, since `deactivate` lets the screen sleep on
// iOS.
void MainShori::claimDevice() {
    if (!tarnkit::Device::isIos()) return;
    main->platform.lifecycle.setKeepAwake(true);
    main->platform.lifecycle.useAmbientAudio();
}

// Widens or heightens the stage to the screen's shape with integer division. A screen of 1080 by
// 2400 pixels gives a width of max(640, 504) = 640 and a height of max(1120, 1422) = 1422.
void MainShori::measureDisplay() {
    const platform::Screen& screen = main->platform.screen;
    STAGE_WIDTH = screen.windowSize.width;
    STAGE_HEIGHT = screen.windowSize.height;

    const auto [x, y] =
        tarnkit::Device::isWindows() ? platform::PixelSize{Main::stageWidth, Main::stageHeight} : screen.resolution;
    screenResolutionX = x;
    screenResolutionY = y;

    // The stage is shown whole, so the screen shows more than the stage in one direction at most.
    const int width = std::max(Main::stageWidth, Main::stageHeight * x / y);
    const int height = std::max(Main::stageHeight, Main::stageWidth * y / x);
    originalDisplayWidth = width;
    originalDisplayHeight = height;
    main->displayWidth = width;
    // The cap turns 1422 into 1270, while `originalDisplayHeight` keeps 1422 for
    // `Main::wholeScreen`.
    main->displayHeight = std::min(height, Main::displayHeightMax);
    // Divides along a side that is not capped: 1080 / 640 = 1.6875 on the screen above. A width
    // beyond `displayHeight` means a landscape screen, whose height is exactly 1120 units.
    screenScale = width > main->displayHeight ? screenResolutionY / main->displayHeight : screenResolutionX / width;
}

void MainShori::createServices() {
    share = std::make_unique<services::MyShare>();
    pushNotification = std::make_unique<services::MyPushNotifications>();
    pushNotification->initialize();
    notification = std::make_unique<services::MyNotifications>();
    analytics = std::make_unique<services::MyAnalytics>();
    firebase = std::make_unique<services::MyFirebase>();
    tenjin = std::make_unique<services::MyTenjin>();
    tenjin->updatePostbackConversionValue(true);
    idfa = std::make_unique<services::MyIDFA>();
    ump = std::make_unique<services::MyUMP>();
    // Created last, as its callback dereferences `firebase`, `tenjin`, `ump` and `idfa`, and the
    // ad manager that `init` has made before.
    optIn = std::make_unique<services::MyOptIn>([this] { initAfterOptIn(); });
}

// Passes false, unlike the default arguments, to mark events that come from the platform. The last
// step of `init`, because the handlers use the services.
void MainShori::followLifecycle() {
    platform::Lifecycle& lifecycle = main->platform.lifecycle;
    lifecycleEvents_.push_back(lifecycle.activated.connect([this] { activate(false); }));
    lifecycleEvents_.push_back(lifecycle.deactivated.connect([this] { deactivate(false); }));
    lifecycleEvents_.push_back(lifecycle.exiting.connect([this] { exit(); }));
}

// Asks `ump` anew at each call, so a repeated call passes on a changed answer.
void MainShori::initAfterOptIn() {
    if (isDisposed) return;
    logInfo("initAfterOptIn() @ オプトイン完了後の初期化処理");
    firebase->initialize();
    tenjin->setOptInOut(ump->isConsentObtained());
    main->adManager->setup(idfa->idfa(), ump->canRequestAds());
}

void MainShori::deactivate(bool fromSystem) {
    onDeactivate();
    // Set before the check below, so a suspension already under way can still become one that only
    // `activate(true)` ends.
    if (fromSystem) chudanSystemFlg = true;
    // A second pass would count the play time twice and let `stopFrames` store a frame rate of 0
    // as the one to restore.
    if (isDisposed || main->chudanFlg == 1) return;

    main->chudanFlg = 1;
    if (tarnkit::Device::isIos()) main->platform.lifecycle.setKeepAwake(false);
    saveForSuspension();
    suspendPlay();
    suspendServices();
    main->deactivateCallback();
    stopFrames();
}

void MainShori::saveForSuspension() {
    // The app may never come back, and only some scenes write the progress themselves. The flush below also tries
    // again what an earlier one could not write.
    main->pro->_loop();
    const std::int64_t now = main->platform.clock.unixMs();
    // If the clock was set back, the span would be negative and is left out. From 10000 to 75500
    // ms, 65 whole seconds are added.
    if (activatedDate <= now) {
        setForDB(PLAY_TIME_KEY, getFromDB(PLAY_TIME_KEY, 0).toInt() + (now - activatedDate) / MS_PER_SECOND);
    }
    setForDB(LAST_LAUNCH_KEY, now / MS_PER_SECOND, true);
}

// `resumePlay` undoes these steps, except for the move timers, which it does not restart.
void MainShori::suspendPlay() {
    main->myClickManager->moveTimerStopAll();
    main->sceneController->_chudan();
    main->soundMaster->chudanBGM(true);
    main->soundMaster->chudanSEAll(true);
    main->adManager->onDeactivate();
    main->adManager->hideAllAds();
}

void MainShori::suspendServices() {
    analytics->onDeactivate();
    optIn->onDeactivate();
    tenjin->onDeactivate();
}

void MainShori::stopFrames() {
    main->platform.audio.stopAll();
    // Must be read before the rate becomes 0, because `restartFrames` restores it from here.
    main->fps = main->runtime.frameRate();
    main->runtime.setFrameRate(0);
}

void MainShori::activate(bool fromSystem) {
    onActivate();
    // While the app's own suspension lasts, the platform's event ends here and only
    // `activate(true)` gets through. Without a suspension there is nothing to undo.
    if (isDisposed || (chudanSystemFlg && !fromSystem) || main->chudanFlg == 0) return;

    main->chudanFlg = 0;
    claimDevice();
    restartFrames();
    main->activateCallback();
    resumeServices();
    resumePlay();
    if (!chudanSystemFlg && wasAwayLong()) {
        reboot(*main);
        return;
    }
    if (!chudanSystemFlg) showResumeInterstitial();
    // Cleared only now, because the restart and the interstitial above both depend on it. Cleared
    // sooner, a return from the share sheet could bring an ad.
    if (fromSystem) chudanSystemFlg = false;
}

void MainShori::restartFrames() {
    main->runtime.setFrameRate(main->fps);
    // Starts a new span, so the time spent suspended does not count as play time.
    activatedDate = main->platform.clock.unixMs();
}

void MainShori::resumeServices() {
    optIn->onActivate();
    analytics->onActivate();
    tenjin->onActivate();
    pushNotification->checkAuthStatusUpdate();
    notification->cancelReservedNotifications();
}

void MainShori::resumePlay() {
    main->soundMaster->rePlayBGM(true);
    main->soundMaster->rePlaySEAll(true);
    main->adManager->onActivate();
    main->adManager->unHideAllAds();
    main->sceneController->_active();
}

// The limit is 15 * 60 = 900 seconds and is inclusive: 1000 to 1900 restarts the app, 1000 to 1899
// does not. No stored time, or a clock set back, counts as a short absence.
bool MainShori::wasAwayLong() const {
    const double leftAt = getFromDB(LAST_LAUNCH_KEY, 0).toNumber();
    const auto now = static_cast<double>(main->platform.clock.unixMs() / MS_PER_SECOND);
    return leftAt != 0 && now - leftAt >= Main::rebootMinutes * SECONDS_PER_MINUTE;
}

void MainShori::showResumeInterstitial() {
    ads::AdManager& ads = *main->adManager;
    // The curtain counts as cover too, so a return in the middle of a scene change shows no
    // interstitial.
    const bool isCovered = ads.isShownJishaZengamen() || main->sceneController->loading->isShown();
    if (optIn->optInCompleted() && ads.getChudanFukkiOn() && ads.isReadyInterAdRectan() && !isCovered) {
        ads.showInterAdMC("Chudan");
    }
}

// Keeps the managers and the save, and clears only the ads and the sound before it changes the
// scene.
void MainShori::reboot(Main& app) {
    app.rebootCallback();
    chudanSystemFlg = false;
    app.adManager->closeAllAdsAndJisha();
    app.adManager->reset();
    app.soundMaster->stopBGM();
    app.soundMaster->stopSEAll();
    app.sceneController->toScene(Main::titleSceneClass);
}

// Needs a running app. The progress goes into the store before the flush, and quitting comes last,
// so that everything is written by then.
void MainShori::exit() {
    Main& app = *Main::getInstance();
    app.pro->_loop();
    app.so->flush();  // Also what an earlier write could not put on the disk.
    SystemBaseClass::exit();
    notification->dispose();
    app.exitCallback();
    app.platform.lifecycle.quit(0);
}

}  // namespace shell
