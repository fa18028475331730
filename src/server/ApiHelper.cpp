/*
 * Sends one stored HTTP request and, where retry is enabled, repeats it after a delay until it
 * succeeds or is aborted. First tries and retries alike go out through `send`, which ends the
 * previous try, arms the timeout and starts the load. A try then ends in `onResponse` or
 * `onError`, and the latter may start the retry timer. `currentSend_` marks the running try, by
 * which `onError` learns whether a handler has ended or replaced it.
 */
#include "server/ApiHelper.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "shell/Main.h"
#include "tarnkit/utility/Random.h"
#include "tarnkit/utility/Str.h"

namespace server {

namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr int RND_MAX = 999;
constexpr int FIRST_SERVER_ERROR = 500;

}  // namespace

ApiHelper::ApiHelper(std::string logName, bool enableDebugLog, tarnkit::IFLogger* ownLogger)
    : SystemBaseClass(std::move(logName), enableDebugLog, ownLogger) {}

// Replaces only the URL within the request, so a method set earlier by `setCustomURLRequest`
// stays. It sends nothing and does not stop a running try.
void ApiHelper::setUrl(std::string url, bool retry, double timeoutSec, double retryDelaySec, bool addRnd) {
    request_.url = std::move(url);
    enableRetry_ = retry;
    timeoutSec_ = timeoutSec;
    retryDelaySec_ = retryDelaySec;
    isEnabledAddRnd_ = addRnd;
    retryCount_ = 0;
}

void ApiHelper::setCustomURLRequest(platform::HttpRequest request, bool retry, double timeoutSec,
                                    double retryDelaySec) {
    request_ = std::move(request);
    setUrl(request_.url, retry, timeoutSec, retryDelaySec, isEnabledAddRnd_);
}

void ApiHelper::sendRequest() {
    if (request_.url.empty()) return logError("sendRequest() @ URL が指定されていません。");
    resetRequest();
}

void ApiHelper::resetRequest() {
    retryCount_ = 0;
    send();
}

void ApiHelper::abortRequest() {
    // Dropping the token tells an `onError` further up the stack that its try is over. The
    // handlers and the retry count are kept.
    currentSend_.reset();
    load_.cancel();
    timeoutTimer_.cancel();
    retryTimer_.cancel();
}

// Waits the full delay before sending, whether or not retry is enabled, and does not raise the
// count.
void ApiHelper::retryRequest() {
    abortRequest();
    startRetryTimer();
}

void ApiHelper::forceRetryRequest() {
    if (!enableRetry_ || !retryTimer_.isActive()) return logDebug("forceRetryRequest() @ No retry is waiting.");
    send();
}

void ApiHelper::dispose() {
    abortRequest();
    successHandler = nullptr;
    errorHandler = nullptr;
    SystemBaseClass::dispose();
}

void ApiHelper::send() {
    // Also cancels a waiting retry, so a forced one is not followed by a second.
    abortRequest();
    if (isDisposed) return;

    // Works on a copy, so the stored URL gathers no `rnd` and each try draws its own.
    platform::HttpRequest request = request_;
    request.url = urlToLoad();
    // The whole record is replaced, so a timeout does not report the status code of an earlier
    // try.
    last_ = {.date = main->platform.clock.unixMs(), .method = request.method, .url = request.url};
    currentSend_ = std::make_shared<bool>();
    timeoutTimer_ = main->runtime.setTimeout(timeoutSec_ * MS_PER_SECOND, [this] { onError("Timeout."); });
    load_ = main->platform.http.send(std::move(request), [this](const auto& response) { onResponse(response); });
}

std::string ApiHelper::urlToLoad() const {
    if (!isEnabledAddRnd_) return request_.url;
    // With 57 drawn, "a.php" becomes "a.php?rnd=57" and "a.php?x=1" becomes "a.php?x=1&rnd=57".
    const char joint = request_.url.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}rnd={}", request_.url, joint, tarnkit::Random::range(0, RND_MAX));
}

bool ApiHelper::hasFailingStatus(const platform::HttpResponse& response) const {
    // Under this setting a 404 still reaches the success handler, while a 500 is an error.
    if (failing_ == Failing::SERVER_ERRORS) return response.status >= FIRST_SERVER_ERROR;
    return failing_ == Failing::ALL_BUT_2XX && !response.ok();
}

std::string ApiHelper::withoutSecrets(std::string text) const {
    for (const std::string& secret : secrets_) {
        if (secret.empty()) continue;
        // An error text may quote the URL, where a secret can stand percent-encoded, so both
        // spellings are masked.
        for (const std::string& spelling : {platform::percentEncode(secret), secret}) {
            text = tarnkit::Str::replaceAll(text, spelling, "***");
        }
    }
    return text;
}

void ApiHelper::onResponse(const platform::HttpResponse& response) {
    if (response.status != 0) last_.responseCode = response.status;
    if (!response.error.empty()) return onError("IOError: " + withoutSecrets(response.error));
    if (hasFailingStatus(response)) return onError(fmt::format("HTTP status {}.", response.status));

    last_.responseData = response.body;
    // Done before the handler runs, so that a request the handler sends is not cancelled
    // afterwards.
    abortRequest();
    retryCount_ = 0;
    // A copy, because the handler may dispose this object.
    if (const auto handler = successHandler) handler(response.body);
}

void ApiHelper::onError(const std::string& description) {
    logError("error() @ " + description);
    // After a timeout the load is still running, and its late response must not count as a second
    // outcome.
    load_.cancel();
    timeoutTimer_.cancel();

    // If the handler aborts, disposes or sends again, the token expires, and the return below
    // keeps a retry from being set on top of that.
    const std::weak_ptr<void> failedSend = currentSend_;
    if (const auto handler = errorHandler) handler(description, last_.responseCode, retryCount_);
    if (failedSend.expired()) return;

    if (!enableRetry_) {
        logDebug("error() @ Request finished.");
        abortRequest();
        retryCount_ = 0;
        return;
    }
    logDebug(fmt::format("error() @ Retry timer start. Delay: {} sec.", retryDelaySec_));
    // Raised after the handler has run, so the first failure reports 0 and the second 1. There is
    // no upper limit.
    ++retryCount_;
    startRetryTimer();
}

void ApiHelper::startRetryTimer() {
    if (isDisposed) return;
    retryTimer_ = main->runtime.setTimeout(retryDelaySec_ * MS_PER_SECOND, [this] {
        logInfo(fmt::format("retryHandler() @ Retrying... ({})", retryCount_));
        send();
    });
}

}  // namespace server
