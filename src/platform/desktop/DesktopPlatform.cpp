#include "platform/desktop/DesktopPlatform.h"

#include <stdexcept>

#include "platform/AssetFolder.h"
#include "platform/SilentAudio.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/UserFolders.h"
#include "standin/ApiServer.h"
#include "standin/DeviceProfiles.h"
#include "standin/InProcessHttp.h"

namespace platform {

namespace {

std::filesystem::path installedAssets() {
    auto folder = findAssetFolder();
    // Checked while the folders are being gathered, so missing assets end the start before the
    // data folder is locked.
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("the assets are missing: " + folder.string());
    return folder;
}

DiskFiles::Folders foldersFor(const Settings& settings) {
    // A relative `dataDir` is resolved against the working directory once, so a later change of
    // directory does not move the save.
    return {.storage = settings.dataDir.empty() ? userDataFolder() : std::filesystem::absolute(settings.dataDir),
            .assets = installedAssets(),
            .pictures = userPicturesFolder()};
}

/// Without a host the game answers its own requests, and opens no socket.
std::unique_ptr<Http> httpFor(const Settings& settings) {
    if (!settings.apiHost.empty()) return std::make_unique<CurlHttp>(settings.caFile);
    auto http = std::make_unique<standin::InProcessHttp>();
    // The closure owns the server, so one server with one state answers all requests for as long
    // as the handler lives. Copies of the closure share it through the shared_ptr.
    http->handler = [api = std::make_shared<standin::ApiServer>()](const HttpRequest& request) {
        return api->handle(request);
    };
    return http;
}

std::unique_ptr<Audio> audioFor(const Files& files, const Clock& clock, LogSink& log, bool verbose) {
    const SoundFolder folder(files, [&log](const std::string& file, const std::string& reason) {
        log.write(LogLevel::ERROR, "[Audio] <ERROR> " + file + ": " + reason);
    });
    // Null means that no device could be opened. The silent fallback keeps the result non-null,
    // which `platform` and `poll` rely on when they dereference it.
    if (auto audio = OpenAlAudio::openDefaultDevice(folder, verbose)) return audio;
    log.write(LogLevel::WARNING, "[Audio] <WARNING> There is no sound device; the game will be silent.");
    return std::make_unique<SilentAudio>(folder, clock);
}

}  // namespace

// The parameter is moved away by the first initialiser, so the later ones read `settings_`.
DesktopPlatform::DesktopPlatform(Settings settings)
    : settings_(std::move(settings)),
      screen_(standin::deviceProfile(settings_.device, settings_.screen)),
      log_(settings_.verbose ? LogLevel::DEBUG : LogLevel::WARNING),
      random_(std::random_device()()),
      files_(foldersFor(settings_)),
      http_(httpFor(settings_)),
      audio_(audioFor(files_, clock_, log_, settings_.verbose)) {
    // A folder held by another copy has already thrown from the initialiser of `folderLock_`. What
    // is left here is a lock that could not be taken, which costs protection but does not stop the
    // game.
    if (!folderLock_.problem().empty()) {
        log_.write(LogLevel::WARNING, "[DataFolderLock] <WARNING> " + folderLock_.problem() +
                                          "; nothing keeps a second copy of the game off this save");
    }
}

Platform DesktopPlatform::platform() {
    return {
        .settings = settings_,
        .screen = screen_,
        .lifecycle = lifecycle_,
        .clock = clock_,
        .random = random_,
        .files = files_,
        .http = *http_,
        .audio = *audio_,
        .clipboard = clipboard_,
        .urlOpener = urlOpener_,
        .log = log_,
        .shareSheet = shareSheet_,
        .extensions = phone_.extensions,
        .advertisingId = phone_.advertisingId,
        .push = phone_.push,
        .localNotifications = phone_.localNotifications,
        .analyticsSdk = phone_.analyticsSdk,
        .webViews = webViews_,
    };
}

void DesktopPlatform::poll() {
    http_->poll();
    audio_->poll();
    phone_.poll();
}

}  // namespace platform
