#include "standin/HeadlessPlatform.h"

#include "standin/DeviceProfiles.h"

namespace standin {

HeadlessPlatform::HeadlessPlatform(platform::Settings chosen)
    : settings(std::move(chosen)), screen(deviceProfile(settings.device, settings.screen)) {
    http.handler = [this](const platform::HttpRequest& request) { return api.handle(request); };
}

platform::Platform HeadlessPlatform::platform() {
    return {
        .settings = settings,
        .screen = screen,
        .lifecycle = lifecycle,
        .clock = clock,
        .random = random,
        .files = files,
        .http = http,
        .audio = audio,
        .clipboard = clipboard,
        .urlOpener = urlOpener,
        .log = log,
    };
}

void HeadlessPlatform::poll() {
    http.poll();
    audio.poll();
}

}  // namespace standin
