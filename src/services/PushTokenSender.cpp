/*
 * Decides whether the server needs the device's push token and sends it. check() compares the
 * token with the one in the save, send() puts it into the URL of a POST request, and a successful
 * reply leads to markSent(), which stores the token and the time that the next check() reads.
 */
#include "services/PushTokenSender.h"

#include <chrono>

#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/HostUrl.h"
#include "platform/Settings.h"
#include "services/DateText.h"
#include "services/Extension.h"
#include "shell/Main.h"

namespace services {

namespace {

constexpr int MAX_RETRIES = 2;

// The presence of the file alone decides; its content is not read.
const char* environmentOf(const platform::Files& files) {
    return files.exists(files.assetFolder() / "dev.env") ? "development" : "production";
}

}  // namespace

PushTokenSender::PushTokenSender(const std::string& logName, bool enableDebugLog, tarnkit::IFLogger* logger)
    : SystemBaseClass(logName, enableDebugLog, logger),
      apiHelper(logName + "_API", enableDebugLog),
      baseUrl(platform::urlOnHost(main->platform.settings.pushHost, "/api/v1/firebase_token")),
      os(platformWord()),
      env(environmentOf(main->platform.files)) {
    apiHelper.setMethod(platform::HttpMethod::POST);
    // With every status outside 2xx failing, the success handler, and with it markSent(), does not
    // run for a refused token.
    apiHelper.setFailingStatuses(server::ApiHelper::Failing::ALL_BUT_2XX);
    apiHelper.errorHandler = [this](const std::string&, int, int retryCount) {
        if (retryCount >= MAX_RETRIES) apiHelper.abortRequest();
    };
}

std::optional<std::string> PushTokenSender::sentToken() const {
    const save::Value token = getFromDB(TOKEN_KEY, nullptr);
    return token.isNull() ? std::nullopt : std::optional(token.toText());
}

// An absent saved token differs from every text, so a first token is sent without an old one. A
// changed token goes out with its predecessor; an unchanged one is repeated alone, once it is due.
void PushTokenSender::check(const std::string& token) {
    if (main->platform.settings.pushHost.empty()) return logInfo("check() @ No push host is set; no token is sent.");
    const auto known = sentToken();
    if (known != token) {
        send(token, known.value_or(""));
    } else if (isResendDue()) {
        send(token, "");
    }
}

// A missing or unreadable time counts as due. Otherwise the limit is inclusive: exactly 7 days, or
// 604,800,000 ms, is enough.
bool PushTokenSender::isResendDue() const {
    const auto sentAt = DateText::parse(getFromDB(SENT_AT_KEY, "").toText());
    return !sentAt ||
           std::chrono::milliseconds(main->platform.clock.unixMs() - *sentAt) >= std::chrono::days(TOKEN_RESEND_DAYS);
}

void PushTokenSender::send(const std::string& token, const std::string& oldToken) {
    std::string query = platform::encodeForm(
        {{"app_id", std::to_string(shell::Main::appID)}, {"os", os}, {"env", env}, {"token", token}});
    if (!oldToken.empty()) query += "&old_token=" + platform::percentEncode(oldToken);

    apiHelper.setUrl(baseUrl + "?" + query);
    apiHelper.setSecrets({token, oldToken});
    // The token is captured by value, since the reply may arrive after the caller's string has
    // gone.
    apiHelper.successHandler = [this, token](const std::string& reply) {
        logDebug("send() @ Reply: " + reply);
        markSent(token);
    };
    apiHelper.sendRequest();
}

// An exception from the save ends here as a log entry and does not reach the request's success
// handler.
void PushTokenSender::markSent(const std::string& token) {
    try {
        setForDB(TOKEN_KEY, token);
        setForDB(SENT_AT_KEY, DateText::format(main->platform.clock.localNow()), true);
    } catch (const std::exception& error) {
        logError(std::string("markSent() @ ") + error.what());
    }
}

void PushTokenSender::dispose() {
    apiHelper.dispose();
    SystemBaseClass::dispose();
}

}  // namespace services
