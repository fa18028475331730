#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class BitmapData;
}

namespace server {

/// The game's way to the world outside it: links, the share sheet and analytics events. Needs a running app.
class SysUtil {
public:
    static constexpr int NO_NUMBER = -1;

    SysUtil() = delete;

    // Links. Each opens in the system's browser; one whose host is not set is only logged.

    static void openUrl(const std::string& url);
    static void openPrivacyPolicy(std::string_view lang = "ja");
    static void openReview();
    static void openLineFriend();
    static void openOfficialTwitter();
    /// This app has no contact service: logs that and opens nothing.
    static void openContact();
    /// The link that leads to an app's store page; this app's when no prefix is given.
    static std::string storeRedirectUrl(std::string_view appPrefix = "");

    static void openShare(const std::string& message, std::shared_ptr<const engine::BitmapData> image = nullptr,
                          const std::string& url = "");

    // Analytics. A number is appended to the name: "StickerGet" and 7 make "StickerGet-007".

    static void sendEvent(std::string_view eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
    /// Sent once per install.
    static void sendEventUnique(std::string_view eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
    /// `isCleared` tells whether the stage had been cleared before.
    static void sendStageStartEvent(int stageNo, bool isCleared);
    static void sendStageClearEvent(int stageNo, bool isCleared);
    static void sendStageHintEvent(int stageNo, int hintNo);
    static void sendAfterEvent(int stageNo);
    /// This app has no service for it: logs that and sends nothing.
    static void sendDebugData(std::string_view className, std::string_view eventName, std::string_view data);

    static int getPlayTimeSec();
    static void resetPlayData();
    /// Sixteen letters, drawn and saved on first use.
    static std::string getUserId();
    static std::string zeroPadding(int number, int digit = 3);
};

}  // namespace server
