#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Subscription.h"
#include "shell/SystemBaseClass.h"

namespace services {
class MyAnalytics;
class MyFirebase;
class MyIDFA;
class MyNotifications;
class MyOptIn;
class MyPushNotifications;
class MyShare;
class MyTenjin;
class MyUMP;
}  // namespace services

namespace shell {

/// Runs the app's life: the first half of start-up, suspension, resumption, restart and exit. It owns the services.
class MainShori final : public SystemBaseClass {
public:
    MainShori();
    ~MainShori() override;
    /// That of the running app, or null.
    static MainShori* instance();

    void init(const std::string& lang = "ja", bool enableDebugLog = false);
    /// Starts the services that need the player's consent. May be called more than once.
    void initAfterOptIn();

    /// `fromSystem` marks a suspension that the app starts itself, for a video ad or the share sheet. Only
    /// `activate(true)` ends such a one, and neither a restart nor an interstitial follows it.
    void deactivate(bool fromSystem = true);
    void activate(bool fromSystem = true);
    /// Starts over at the title.
    void reboot(Main& app);
    void exit() override;

    /// The app's version number; empty when it is not known.
    std::string vNo;
    /// The window, in pixels.
    double STAGE_WIDTH = 0;
    double STAGE_HEIGHT = 0;
    /// The screen, in pixels; on a desktop, the stage.
    double screenResolutionX = 0;
    double screenResolutionY = 0;
    /// `Main::displayWidth` and `displayHeight` before the height is capped.
    double originalDisplayWidth = 0;
    double originalDisplayHeight = 0;
    /// Pixels to a stage unit.
    double screenScale = 1;
    /// True during a suspension that the app started itself.
    bool chudanSystemFlg = false;

    std::unique_ptr<services::MyShare> share;
    std::unique_ptr<services::MyPushNotifications> pushNotification;
    std::unique_ptr<services::MyNotifications> notification;
    std::unique_ptr<services::MyAnalytics> analytics;
    std::unique_ptr<services::MyFirebase> firebase;
    std::unique_ptr<services::MyTenjin> tenjin;
    std::unique_ptr<services::MyIDFA> idfa;
    std::unique_ptr<services::MyUMP> ump;
    std::unique_ptr<services::MyOptIn> optIn;

private:
    // The steps of `init`.
    void prepareSave();
    void claimDevice();
    void measureDisplay();
    void createServices();
    void followLifecycle();

    // The steps of `deactivate`.
    void saveForSuspension();
    void suspendPlay();
    void suspendServices();
    void stopFrames();

    // The steps of `activate`.
    void restartFrames();
    void resumeServices();
    void resumePlay();
    bool wasAwayLong() const;
    void showResumeInterstitial();

    /// The last resumption, or the start, in Unix milliseconds.
    std::int64_t activatedDate;
    std::vector<platform::Subscription> lifecycleEvents_;
};

}  // namespace shell
