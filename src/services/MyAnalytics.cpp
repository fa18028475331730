#include "services/MyAnalytics.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "platform/Form.h"
#include "server/Url.h"
#include "services/Extension.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/Str.h"

namespace services {

namespace {

constexpr const char* WAITING_KEY = "System.SendWaitingEvents";
constexpr double TIMEOUT_SEC = 30;
constexpr double RETRY_DELAY_SEC = 30;
constexpr int STAGE_DIGITS = 3;
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

std::string normalised(std::string_view name) {
    return tarnkit::Str::replaceAll(name, "_", "-");
}

bool isValidName(std::string_view name) {
    return !name.empty() && name.find_first_not_of(NAME_CHARACTERS) == std::string_view::npos;
}

bool holds(const MyAnalytics::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

MyAnalytics::MyAnalytics(bool enableDebugLog)
    : SystemBaseClass("MyAnalytics", enableDebugLog),
      isProduction_(isPhone()),
      api_("MyAnalytics_API", enableDebugLog) {
    // A request that the server turns down would be turned down again, and would block the queue for good.
    api_.setFailingStatuses(server::ApiHelper::Failing::SERVER_ERRORS);
    api_.successHandler = [this](const std::string&) { complete(); };
    for (SentList* list : {&sentUnique_, &sentStage_})
        list->names = loadList(list->saveKey);
    for (const std::string& stored : loadList(WAITING_KEY))
        waiting_.push_back(MyAnalyticsEvent::fromStored(stored));
    sender_ = main->runtime.onFrame([this] { sendNext(); });
}

void MyAnalytics::sendEvent(const std::string& eventName) {
    queueNamed("sendEvent", eventName, false);
}

void MyAnalytics::sendEventUnique(const std::string& eventName) {
    queueNamed("sendEventUnique", eventName, true);
}

void MyAnalytics::queueNamed(std::string_view caller, const std::string& eventName, bool isUnique) {
    const std::string event = normalised(eventName);
    logInfo(fmt::format("{}() @ Event: {}", caller, event));
    if (isValidName(event)) {
        waiting_.emplace_back(event, isUnique);
    } else {
        logWarning(fmt::format("{}() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: {}", caller,
                               event));
    }
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent) {
    const std::string ending = tarnkit::Str::zeroPadding(stageNo, STAGE_DIGITS) + (isClearEvent ? "-Clear" : "-Begin");
    waiting_.emplace_back("Stage-First-" + ending, false, true);
    if (sendTotalEvent) waiting_.emplace_back("Stage-Total-" + ending, false, true);
}

void MyAnalytics::sendNext() {
    if (!isActive) return logDebug("sendNext() @ Skipped while suspended.");
    if (inFlight_ || waiting_.empty()) return;
    const MyAnalyticsEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    if (const SentList* sent = sentListOf(event); sent && holds(sent->names, event.shortName)) return;

    inFlight_ = event;
    if (!isProduction_) {
        logInfo("iOS または Android 環境ではないので実際には送信しません。");
        return complete();
    }
    api_.setUrl(urlOf(event), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    api_.sendRequest();
}

std::string MyAnalytics::urlOf(const MyAnalyticsEvent& event) const {
    std::string query = platform::encodeForm({
        {"app_id", std::to_string(shell::Main::appID)},
        {"os", tarnkit::Device::isIos() ? "1" : "2"},
        {"v_no", main->mainShori->vNo},
        {"event_user_kubun", std::to_string(getFromDB("System.EventUserKubun", 0).toInt())},
    });
    if (getFromDB("install", 0).toInt() == 1) {
        query += "&install_date=" + platform::percentEncode(getFromDB("install_date_label", "").toText());
    }
    query += "&prefix=" + platform::percentEncode(event.eventName);
    return server::apiUrl("/api_v1/send_event_ver2.php?" + query);
}

void MyAnalytics::complete() {
    const MyAnalyticsEvent event = std::exchange(inFlight_, std::nullopt).value();
    logInfo("イベント送信完了 @ Event: " + event.toLogText());
    if (SentList* sent = sentListOf(event); sent && !holds(sent->names, event.shortName)) {
        sent->names.push_back(event.shortName);
        saveList(sent->saveKey, sent->names);
    }
}

MyAnalytics::SentList* MyAnalytics::sentListOf(const MyAnalyticsEvent& event) {
    if (event.isUnique) return &sentUnique_;
    return event.isStageFirst() ? &sentStage_ : nullptr;
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    api_.abortRequest();
    if (auto event = std::exchange(inFlight_, std::nullopt)) waiting_.push_front(std::move(*event));

    Names stored;
    for (const MyAnalyticsEvent& event : waiting_)
        stored.push_back(event.toStored());
    saveList(WAITING_KEY, stored);
}

void MyAnalytics::exit() {
    sender_.cancel();
    api_.dispose();
    SystemBaseClass::exit();
}

void MyAnalytics::testEventNames() const {
    for (const char* sample : {"Stage_Clear_001", "StageClear_001", "event 01", "event&01", "event@01", ""}) {
        logInfo(fmt::format("testEventNames() @ \"{}\": {}", sample, isValidName(normalised(sample))));
    }
}

MyAnalytics::Names MyAnalytics::loadList(const char* key) const {
    const std::string text = getFromDB(key, "").toText();
    Names entries;
    for (const auto entry : std::views::split(text, ','))
        entries.emplace_back(entry.begin(), entry.end());
    return entries;
}

void MyAnalytics::saveList(const char* key, const Names& entries) {
    setForDB(key, fmt::format("{}", fmt::join(entries, ",")), true);
}

}  // namespace services
