#pragma once

#include <optional>

#include "server/ApiHelper.h"

namespace services {

/// Keeps the push-token server up to date. The save holds only what the server has accepted, so a send that fails is
/// made again at the next check.
class PushTokenSender final : public shell::SystemBaseClass {
public:
    static constexpr int TOKEN_RESEND_DAYS = 7;
    static constexpr const char* TOKEN_KEY = "System.FCMToken";
    static constexpr const char* SENT_AT_KEY = "System.FCMTokenSentAt";

    PushTokenSender(const std::string& logName, bool enableDebugLog, tarnkit::IFLogger* logger);

    /// The last token that the server accepted.
    std::optional<std::string> sentToken() const;
    /// Sends `token` if it is new or was last sent long ago. It replaces a send that is still open.
    void check(const std::string& token);

    void dispose() override;

private:
    bool isResendDue() const;
    void send(const std::string& token, const std::string& oldToken);
    void markSent(const std::string& token);

    server::ApiHelper apiHelper;
    const std::string baseUrl;
    const std::string os;
    const std::string env;
};

}  // namespace services
