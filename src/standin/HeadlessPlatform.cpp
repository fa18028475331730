#include "standin/HeadlessPlatform.h"

#include "standin/DeviceProfiles.h"

namespace standin {

// `screen` is worked out from the member `settings`, not from `chosen`, which has been moved from
// by then.
HeadlessPlatform::HeadlessPlatform(platform::Settings chosen)
    : settings(std::move(chosen)), screen(deviceProfile(settings.device, settings.screen)) {
    http.handler = [this](const platform::HttpRequest& request) { return api.handle(request); };
}

// Replaces only these two parts: `audio` still reads `files`, and `webViews` still fetches through
// `http`.
platform::Platform HeadlessPlatform::platformWith(platform::Files& disk, platform::Http& network) {
    return {
        .settings = settings,
        .screen = screen,
        .lifecycle = lifecycle,
        .clock = clock,
        .random = random,
        .files = disk,
        .http = network,
        .audio = audio,
        .clipboard = clipboard,
        .urlOpener = urlOpener,
        .log = log,
        .shareSheet = phone.shareSheet,
        .extensions = phone.extensions,
        .advertisingId = phone.advertisingId,
        .push = phone.push,
        .localNotifications = phone.localNotifications,
        .analyticsSdk = phone.analyticsSdk,
        .webViews = webViews,
    };
}

void HeadlessPlatform::poll() {
    // HTTP comes first, so a request sent while audio or the phone is polled waits for the next
    // `poll`.
    http.poll();
    audio.poll();
    phone.poll();
}

}  // namespace standin
