#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Subscription.h"
#include "platform/Http.h"
#include "shell/SystemBaseClass.h"

namespace server {

/// What `ApiHelper` last sent, and what came back.
struct ApiRequestInfo {
    std::optional<std::int64_t> date;  ///< Unix time in milliseconds.
    platform::HttpMethod method = platform::HttpMethod::GET;
    std::string url;
    int responseCode = -1;
    std::string responseData;
};

/// One HTTP request with a time-out, repeated after a failure until it is aborted or disposed.
/// A whole reply is a success whatever its status, unless `setFailingStatuses` says otherwise. Both handlers may
/// abort, resend, dispose or destroy the helper.
class ApiHelper : public shell::SystemBaseClass {
public:
    static constexpr double DEFAULT_DELAY_SEC = 10;
    static constexpr int NO_STATUS = -1;

    /// The HTTP statuses that make a reply count as an error.
    enum class Failing { NONE, SERVER_ERRORS, ALL_BUT_2XX };

    explicit ApiHelper(std::string logName = "API", bool enableDebugLog = false,
                       tarnkit::IFLogger* ownLogger = nullptr);

    /// `addRnd` appends a random "rnd" value to each send, so that no cache answers.
    void setUrl(std::string url, bool retry = true, double timeoutSec = DEFAULT_DELAY_SEC,
                double retryDelaySec = DEFAULT_DELAY_SEC, bool addRnd = true);
    /// Takes the URL, the method and the body from a ready-made request.
    void setCustomURLRequest(platform::HttpRequest request, bool retry = true, double timeoutSec = DEFAULT_DELAY_SEC,
                             double retryDelaySec = DEFAULT_DELAY_SEC);
    /// Goes back to a GET without a body. The URL stays.
    void resetURLRequest() { request_ = {.url = request_.url}; }
    void setMethod(platform::HttpMethod method) { request_.method = method; }
    /// The URL-encoded body of a POST.
    void setData(std::string form) { request_.body = std::move(form); }
    void setFailingStatuses(Failing failing) { failing_ = failing; }
    /// Values in the request that no error text may show, as it would if it quoted the URL.
    void setSecrets(std::vector<std::string> secrets) { secrets_ = std::move(secrets); }

    /// Ends the send in flight, if any, and starts a new one.
    void sendRequest();
    /// As `sendRequest`, but a missing URL is left for the send to fail on.
    void resetRequest();
    /// Ends whatever is in flight or waiting. No handler follows.
    void abortRequest();
    /// Sends again after the retry delay, even with retry off: for a reply that cannot be used.
    void retryRequest();
    /// Cuts the wait for a retry short.
    void forceRetryRequest();
    void dispose() override;

    const ApiRequestInfo& getLastRequestInfo() const { return last_; }

    std::function<void(const std::string& reply)> successHandler;
    /// `retryCount` is 0 at the first failure; `statusCode` is NO_STATUS when none arrived.
    std::function<void(const std::string& description, int statusCode, int retryCount)> errorHandler;

private:
    void send();
    void onResponse(const platform::HttpResponse& response);
    void onError(const std::string& description);
    void startRetryTimer();
    std::string urlToLoad() const;
    bool hasFailingStatus(const platform::HttpResponse& response) const;
    std::string withoutSecrets(std::string text) const;

    platform::HttpRequest request_;
    ApiRequestInfo last_;
    Failing failing_ = Failing::NONE;
    std::vector<std::string> secrets_;
    bool enableRetry_ = true;
    bool isEnabledAddRnd_ = true;
    double timeoutSec_ = DEFAULT_DELAY_SEC;
    double retryDelaySec_ = DEFAULT_DELAY_SEC;
    int retryCount_ = 0;

    /// Lives from the start of a send until it is ended, so a failure can tell whether its handler ended it.
    std::shared_ptr<void> currentSend_;
    platform::Subscription load_;
    engine::Subscription timeoutTimer_;
    engine::Subscription retryTimer_;
};

}  // namespace server
