/*
 * Opens the platform's share sheet with a text, a picture and a link. The public methods meet in
 * `present`, which suspends the app before opening; the `closed_` subscription made in the
 * constructor wakes it again. If opening throws, `present` does the waking itself.
 */
#include "services/MyShare.h"

#include <fmt/core.h>

#include "engine/display/BitmapData.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Device.h"

namespace services {

namespace {

using platform::ShareSheet;

constexpr const char* UNSUPPORTED = "この端末はサポートされていません。";
/// In the order of `ShareSheet::Outcome`.
constexpr std::string_view OUTCOME_NAMES[] = {"completed", "cancelled", "failed"};

// No picture gives an empty string. The bytes are copied by iterator, so zero bytes inside the PNG
// do not cut it short.
std::string pngOf(const MyShare::Picture& picture) {
    if (!picture) return {};
    const std::vector<std::uint8_t> bytes = picture->toImage().encodePng();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

MyShare::MyShare(bool enableDebugLog) : SystemBaseClass("MyShare", enableDebugLog), sheet_(main->platform.shareSheet) {
    logInfo(fmt::format("Version: {}, extension version: {}", VERSION, sheet_.version()));
    isSupportedPlatform = sheet_.isSupported();
    if (!isSupportedPlatform) {
        logInfo(UNSUPPORTED);
        return;
    }
    // Connected once and kept for all later shares. The outcome is just logged here; waking the
    // app is left to the closing event below.
    finished_ = sheet_.finished.connect([this](const ShareSheet::Result& result) {
        logDebug(
            fmt::format("{}::{}::{}", OUTCOME_NAMES[static_cast<int>(result.outcome)], result.activity, result.error));
    });
    closed_ = sheet_.closed.connect([this] {
        logDebug("closed::::");
        main->mainShori->activate();
    });
}

void MyShare::shareStrImage(const std::string& _msg, const Picture& _img, const std::string& _url) {
    logDebug(fmt::format("shareStrImage() @ text: {}, has a picture: {}, link: {}", _msg, _img != nullptr, _url));
    present(&ShareSheet::open, _msg, _img, _url);
}

void MyShare::shareWithAppLink(const std::string& _msg, const Picture& _img) {
    // The app's link becomes part of the text after a space, and the separate link field stays
    // empty.
    shareStrImage(_msg + " " + server::SysUtil::storeRedirectUrl(), _img);
}

bool MyShare::hasPhotoApp() const {
    // The sheet is asked last, so on other systems than iOS the question does not reach it.
    return isSupportedPlatform && tarnkit::Device::isIos() && sheet_.hasPhotoApp();
}

void MyShare::shareToPhotoApp(const Picture& _img) {
    if (!hasPhotoApp()) return logInfo(UNSUPPORTED);
    present(&ShareSheet::openPhotoApp, "", _img, "");
}

void MyShare::present(Opener open, const std::string& text, const Picture& picture, const std::string& link) {
    // Must stand before `deactivate()`: on an unsupported device nothing is connected that could
    // wake the app.
    if (!isSupportedPlatform) return logInfo(UNSUPPORTED);
    main->mainShori->deactivate();
    // The picture is encoded inside the block too, so a failing encoder also leads to the waking
    // below.
    try {
        (sheet_.*open)({.text = text, .png = pngOf(picture), .link = link});
    } catch (const std::exception& error) {
        logError("toShare でERROR発生");
        logError(error.what());
        // No sheet is up, so none will close.
        main->mainShori->activate();
    }
}

}  // namespace services
