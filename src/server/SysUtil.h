#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class BitmapData;
}

/// The game's way to the world outside it: links, the share sheet, notifications and analytics events.
/// Needs a running app.
namespace server::SysUtil {

inline constexpr int NO_NUMBER = -1;

// Links. Each opens in the system's browser; one whose host is not set is only logged.

void openUrl(const std::string& url);
void openPrivacyPolicy(std::string_view lang = "ja");
void openReview();
void openLineFriend();
void openOfficialTwitter();
/// This app has no contact service: logs that and opens nothing.
void openContact();
/// The link that leads to an app's store page; this app's when no prefix is given.
std::string storeRedirectUrl(std::string_view appPrefix = "");

void openShare(const std::string& message, std::shared_ptr<const engine::BitmapData> image = nullptr,
               const std::string& url = "");

// Notifications.

bool isSupportedPushNotification();
bool hasPushNotificationAuth();
bool canOpenPushNotificationDeviceSettings();
void openPushNotificationDeviceSettings();

bool isSupportedLocalNotification();
bool hasLocalNotificationAuth();
bool canOpenLocalNotificationDeviceSettings();
void openLocalNotificationDeviceSettings();
void initLocalNotification(bool enableNotificationsWhenActive = false);
void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                              const std::string& channelId = "app_channel");
void cancelReservedLocalNotifications();

// Analytics. A number is appended to the name: "StickerGet" and 7 make "StickerGet-007".

void sendEvent(std::string_view eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
/// Sent once per install.
void sendEventUnique(std::string_view eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
/// `isCleared` tells whether the stage had been cleared before.
void sendStageStartEvent(int stageNo, bool isCleared);
void sendStageClearEvent(int stageNo, bool isCleared);
void sendStageHintEvent(int stageNo, int hintNo);
void sendAfterEvent(int stageNo);
/// This app has no service for it: logs that and sends nothing.
void sendDebugData(std::string_view className, std::string_view eventName, std::string_view data);

/// How many interstitials and rewarded videos have been watched.
int getISViewsCount();
int getRVViewsCount();
int getPlayTimeSec();
void resetPlayData();
/// Sixteen letters, drawn and saved on first use.
std::string getUserId();
std::string zeroPadding(int number, int digit = 3);

}  // namespace server::SysUtil
