#include "server/MyDB.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "save/BaseSharedObject.h"
#include "server/Url.h"
#include "shell/Main.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/Random.h"

namespace server {

namespace {

using shell::Main;

constexpr const char* INSTALLED = "install";
constexpr const char* INSTALL_DATE = "install_date_label";
constexpr const char* ACTIVE_DATE = "active_label";
constexpr int RAM_MAX = 99999;
constexpr int OS_IOS = 1;
constexpr int OS_OTHER = 2;

std::string today() {
    const platform::LocalTime now = Main::getInstance()->platform.clock.localNow();
    return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

/// The end of the query of the ping that is due.
std::optional<std::string> duePing(save::Data& data) {
    const std::string appID = std::to_string(Main::appID);
    if (data[INSTALLED].toInt() != 1) return platform::encodeForm({{"mode", "ini"}, {"app_id", appID}});

    const std::string installDate = data[INSTALL_DATE].toText();
    if (installDate.empty() || data[ACTIVE_DATE].toText() == today()) return std::nullopt;
    return platform::encodeForm({{"mode", "act"}, {"app_id", appID}, {"install_date", installDate}});
}

void recordAnswer(save::BaseSharedObject& so) {
    if (so.data[INSTALLED].toInt() != 1) {
        so.data[INSTALLED] = 1;
        so.data[INSTALL_DATE] = today();
    }
    so.data[ACTIVE_DATE] = today();
    so.flush();
}

}  // namespace

void MyDB::_install(save::BaseSharedObject& so) {
    if (std::exchange(installChu_, true)) return;
    const auto ping = duePing(so.data);
    if (!ping) return;

    Main& main = *Main::getInstance();
    const std::string url =
        apiUrl(fmt::format("/install/{}_install.php?ram={}&os={}&{}", main.appPrefix,
                           tarnkit::Random::range(1, RAM_MAX), tarnkit::Device::isIos() ? OS_IOS : OS_OTHER, *ping));
    load_ = main.platform.http.send({.url = url}, [this, &so](const platform::HttpResponse& response) {
        if (response.error.empty()) recordAnswer(so);
        endPing();
    });
    abortTimer_ = main.runtime.setTimeout(TIMEOUT_MS, [this] { endPing(); });
}

void MyDB::endPing() {
    installChu_ = false;
    load_.cancel();
    abortTimer_.cancel();
}

}  // namespace server
