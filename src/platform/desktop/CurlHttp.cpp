/*
 * Runs HTTP requests through libcurl's multi interface, which moves them on only when polled.
 * Sending creates a transfer and gives the caller the one lasting strong reference to the
 * callback, so dropping that subscription cancels the request. A poll discards cancelled
 * transfers, lets libcurl work, marks the transfers that have ended and then delivers their
 * responses one at a time. Failures take the same path as replies, with an error text in the
 * response.
 */
#include "platform/desktop/CurlHttp.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 10;

}  // namespace

/// The library's set-up and the multi handle that all transfers share.
class CurlHttp::Session {
public:
    Session() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
        if (!multi) throw std::runtime_error("cannot start libcurl");
    }
    Session(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Each transfer uses this handle in its destructor, so the session must outlive them all.
    CURLM* const multi;
};

/// One request, under way for as long as this object lives.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& caFile, std::weak_ptr<Callback> onDone)
        : multi_(multi), onDone_(std::move(onDone)), maxBodyBytes_(request.maxReplyBytes) {
        configure(request.url, caFile);
        if (request.method == HttpMethod::POST) attachBody(request);
        // A transfer that cannot be added counts as finished at once. Its error is delivered by
        // polling, so the callback does not run inside `send`.
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is freed.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    // Finds the transfer through the pointer that `configure` stored in the handle. A transfer
    // must therefore stay at one address, which the list of unique_ptr ensures.
    static Transfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool isCancelled() const { return onDone_.expired(); }
    bool isFinished() const { return finished_; }

    void finish(CURLcode result) {
        finished_ = true;
        long status = 0;
        char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        response_.status = static_cast<int>(status);
        if (url) response_.url = url;
        if (result == CURLE_OK) return;
        // A failed transfer gives no partial body, but keeps the status and URL it got as far as.
        response_.body = {};
        // An announced length over the limit gives the first code. A body that outgrows it while
        // arriving ends in a general write error, which only the flag tells apart.
        if (result == CURLE_FILESIZE_EXCEEDED || tooLong_) {
            response_.error = fmt::format("the reply is longer than {} bytes", maxBodyBytes_);
        } else {
            response_.error = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result);
        }
    }

    void deliver() const {
        // The lock keeps the callback alive while it runs, even if it drops its own subscription.
        if (const auto onDone = onDone_.lock()) (*onDone)(response_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->append({bytes, size * count});
    }

    /// Takes a piece of the body; anything short of all of it makes libcurl end the transfer.
    std::size_t append(std::string_view piece) {
        std::string& body = response_.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 1000
        // and 900 bytes held, a piece of 100 fits and one of 101 is refused.
        if (piece.size() > maxBodyBytes_ - body.size()) {
            tooLong_ = true;
            return 0;
        }
        // Room for all that the reply announces, else growth by doubling, but never to more than the limit.
        if (body.size() + piece.size() > body.capacity()) {
            curl_off_t announced = -1;
            curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            // With 4000 bytes filling the capacity, a piece of 1000 and no announced length, this
            // is max(8000, 5000, 0) = 8000; a limit of 6000 then caps it at 6000.
            const std::size_t wanted = std::max({2 * body.capacity(), body.size() + piece.size(),
                                                 announced > 0 ? static_cast<std::size_t>(announced) : 0});
            body.reserve(std::min(wanted, maxBodyBytes_));
        }
        body.append(piece);
        return piece.size();
    }

    template <typename Value>
    void set(CURLoption option, Value value) {
        // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type
        // that the option expects, such as 1L or a curl_off_t.
        curl_easy_setopt(easy_.get(), option, value);
    }

    // A request that starts as https cannot be redirected to plain http. libcurl keeps the
    // addresses of this object and its error buffer.
    void configure(const std::string& url, const std::string& caFile) {
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, curl_strnequal(url.c_str(), "https:", 6) ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_USERAGENT, "Tivalune/" TIVALUNE_VERSION);
        set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a slow name look-up.
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));  // Refused early when it says so.
        // The folder is cleared as well, else libcurl could still accept the system's certificates
        // beside those in the file.
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, nullptr);
        }
    }

    // The size is set before the body, because libcurl copies that many bytes at once; without it
    // the copy would end at the first NUL. The copy is needed as the request is gone once `send`
    // returns.
    void attachBody(const HttpRequest& request) {
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    CURLM* multi_;
    std::weak_ptr<Callback> onDone_;
    HttpResponse response_;
    std::size_t maxBodyBytes_;
    bool tooLong_ = false;
    bool finished_ = false;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    // libcurl does not copy this list, so it is declared before the easy handle and thus freed
    // after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttp::CurlHttp(std::string caFile) : caFile_(std::move(caFile)), session_(std::make_unique<Session>()) {}

CurlHttp::~CurlHttp() = default;

Subscription CurlHttp::send(HttpRequest request, Callback onDone) {
    auto callback = std::make_shared<Callback>(std::move(onDone));
    transfers_.push_back(std::make_unique<Transfer>(session_->multi, request, caFile_, callback));
    return Subscription(std::move(callback));
}

void CurlHttp::poll() {
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->isCancelled(); });
    if (transfers_.empty()) return;

    int remaining = 0;
    curl_multi_perform(session_->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi, &remaining)) {
        // Only marks the transfer. Removing it here would invalidate the message and change the
        // list while libcurl's queue is being read.
        if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).finish(message->data.result);
    }

    // A callback may send, cancel or throw, so each transfer leaves the list just before its own runs.
    while (const auto transfer = takeFinished()) {
        transfer->deliver();
    }
}

// Searches afresh from the front each time, since the callback before may have changed the list.
std::unique_ptr<CurlHttp::Transfer> CurlHttp::takeFinished() {
    const auto found = std::ranges::find_if(transfers_, &Transfer::isFinished);
    if (found == transfers_.end()) return nullptr;
    auto transfer = std::move(*found);
    transfers_.erase(found);
    return transfer;
}

}  // namespace platform
