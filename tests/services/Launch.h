#pragma once

#include <gmock/gmock.h>

#include "harness/App.h"
#include "save/BaseSharedObject.h"
#include "shell/MainShori.h"

namespace services {

using platform::Authorisation;
using platform::DeviceKind;
using Texts = std::vector<std::string>;

inline constexpr const char* ATTRIBUTION_KEY = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
inline constexpr const char* SWITCH_PATH = "/tenjin/get_tenjin_stat.php";
inline constexpr const char* EVENT_PATH = "/api_v1/send_event_ver2.php";
inline constexpr const char* TOKEN_PATH = "/api/v1/firebase_token";

/// The app on a device with every setting made, not yet started. Its scenes are blank.
class Launch : public harness::App {
public:
    explicit Launch(DeviceKind kind = DeviceKind::IOS)
        : App({.device = kind, .apiHost = "api.test", .pushHost = "push.test", .attributionKey = ATTRIBUTION_KEY},
              Start::LATER) {
        device.http.handler = [this](const platform::HttpRequest& request) {
            for (const auto& [path, reply] : replies) {
                if (request.url.find(path) != std::string::npos) return reply;
            }
            return device.api.handle(request);
        };
    }

    /// Starts the app, ending it first if it runs, and waits for the title.
    void toTitle() {
        if (isRunning()) end();
        start();
        useBlankScene(shell::SceneId::TITLE);
        useBlankScene(shell::SceneId::SELECT);
        waitForScene(shell::SceneId::TITLE);
    }
    void leaveTitle() { goTo(shell::SceneId::SELECT); }
    /// Long enough for any run of prompt answers to end.
    void settle() { step(12); }

    shell::MainShori& services() { return *main().mainShori; }
    save::Value& saved(const std::string& key) { return main().so->data[key]; }
    int completions() const { return device.log.count("initAfterOptIn()"); }

    /// The requests sent to `path`, oldest first, without their "rnd".
    Texts urlsOf(const std::string& path) const {
        Texts urls;
        for (const platform::HttpRequest& request : device.http.requests) {
            if (request.url.find(path) != std::string::npos)
                urls.push_back(request.url.substr(0, request.url.find("&rnd=")));
        }
        return urls;
    }
    /// The native functions that the attribution extension was called with, without their common prefix.
    Texts attributionCalls() const {
        Texts names;
        for (const auto& call : phone.attribution.calls)
            names.push_back(call.function.substr(std::size("VRQTenjin") - 1));
        return names;
    }

    standin::Phone& phone = device.phone;
    /// By path: what the server replies in place of its usual answer.
    std::map<std::string, platform::HttpResponse> replies;
};

}  // namespace services
