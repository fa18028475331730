#include "server/SysUtil.h"

#include <fmt/core.h>

#include "ads/AdManager.h"
#include "platform/HostUrl.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "save/BaseSharedObject.h"
#include "save/UserId.h"
#include "server/Url.h"
#include "services/MyAnalytics.h"
#include "services/MyNotifications.h"
#include "services/MyPushNotifications.h"
#include "services/MyShare.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Str.h"

namespace server::SysUtil {

namespace {

constexpr std::string_view LOG_NAME = "SysUtil";
constexpr const char* PLAY_TIME = "System.PlayTimeSec";

shell::Main& app() {
    return *shell::Main::getInstance();
}

services::MyAnalytics& analytics() {
    return *app().mainShori->analytics;
}

services::MyPushNotifications& push() {
    return *app().mainShori->pushNotification;
}

services::MyNotifications& local() {
    return *app().mainShori->notification;
}

std::string numbered(std::string_view eventName, int number, int digits) {
    return number == NO_NUMBER ? std::string(eventName) : fmt::format("{}-{}", eventName, zeroPadding(number, digits));
}

}  // namespace

void openUrl(const std::string& url) {
    const bool hasHost = !url.empty() && !url.starts_with(platform::urlOnHost("", "/"));
    if (hasHost && app().platform.urlOpener.open(url)) return;
    tarnkit::Log::logInfo(LOG_NAME, "openUrl() @ リンクを開きませんでした。 " + url);
}

void openPrivacyPolicy(std::string_view lang) {
    const char* page = lang == "ja" ? "/app_p/privacy.html" : "/app_p/privacy_en.html";
    openUrl(platform::urlOnHost(app().platform.settings.webHost, page));
}

void openReview() {
    openUrl(apiUrl(fmt::format("/api_v1/review.php?app_id={}", shell::Main::appID)));
}

void openLineFriend() {
    openUrl(apiUrl(fmt::format("/qv-friend?{}-banner", shell::Main::appID)));
}

void openOfficialTwitter() {
    openUrl(app().platform.settings.socialPage);
}

void openContact() {
    tarnkit::Log::logWarning(LOG_NAME, "openContact() @ 問い合わせを使うには ServerAccessManager が必要。");
}

std::string storeRedirectUrl(std::string_view appPrefix) {
    return apiUrl(fmt::format("/qv-{}", appPrefix.empty() ? app().appPrefix : appPrefix));
}

void openShare(const std::string& message, std::shared_ptr<const engine::BitmapData> image, const std::string& url) {
    app().mainShori->share->shareStrImage(message, std::move(image), url);
}

bool isSupportedPushNotification() {
    return push().isSupported();
}

bool hasPushNotificationAuth() {
    return push().hasAuthorisation();
}

bool canOpenPushNotificationDeviceSettings() {
    return push().canOpenDeviceSettings();
}

void openPushNotificationDeviceSettings() {
    push().openDeviceSettings();
}

bool isSupportedLocalNotification() {
    return local().isSupported();
}

bool hasLocalNotificationAuth() {
    return local().hasAuthorisation();
}

bool canOpenLocalNotificationDeviceSettings() {
    return local().canOpenDeviceSettings();
}

void openLocalNotificationDeviceSettings() {
    local().openDeviceSettings();
}

void initLocalNotification(bool enableNotificationsWhenActive) {
    local().initialize(enableNotificationsWhenActive);
}

void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                              const std::string& channelId) {
    local().reserveNotification(title, message, delaySec, channelId);
}

void cancelReservedLocalNotifications() {
    local().cancelReservedNotifications();
}

void sendEvent(std::string_view eventName, int eventNumber, int eventNumberDigit) {
    analytics().sendEvent(numbered(eventName, eventNumber, eventNumberDigit));
}

void sendEventUnique(std::string_view eventName, int eventNumber, int eventNumberDigit) {
    analytics().sendEventUnique(numbered(eventName, eventNumber, eventNumberDigit));
}

void sendStageStartEvent(int stageNo, bool isCleared) {
    analytics().sendStageEvent(stageNo, false, !isCleared);
}

void sendStageClearEvent(int stageNo, bool isCleared) {
    analytics().sendStageEvent(stageNo, true, !isCleared);
}

void sendStageHintEvent(int stageNo, int hintNo) {
    sendEventUnique("hint-" + zeroPadding(stageNo), hintNo);
}

void sendAfterEvent(int stageNo) {
    sendEvent("AfterPart", stageNo);
}

void sendDebugData(std::string_view, std::string_view, std::string_view) {
    tarnkit::Log::logWarning(LOG_NAME, "sendDebugData() @ デバッグデータ送信を使うには ServerAccessManager が必要。");
}

int getISViewsCount() {
    return app().adManager->getInterstitialViewsCount();
}

int getRVViewsCount() {
    return app().adManager->getRewardedAdViewsCount();
}

int getPlayTimeSec() {
    return app().so->data[PLAY_TIME].toInt();
}

void resetPlayData() {
    app().so->data[PLAY_TIME] = 0;
    app().adManager->resetInterstitialViewsCount();
    app().adManager->resetRewardedAdViewsCount();
    app().so->flush();
}

std::string getUserId() {
    return save::userIdOf(*app().so);
}

std::string zeroPadding(int number, int digit) {
    return tarnkit::Str::zeroPadding(number, digit);
}

}  // namespace server::SysUtil
