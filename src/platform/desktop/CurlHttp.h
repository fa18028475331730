#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Http.h"

namespace platform {

/// HTTP through libcurl. Certificates are verified, only http and https are spoken, and a request that began
/// on https is never redirected to plain http. A body is held in memory, and one that is too long fails the request.
class CurlHttp final : public Http {
public:
    /// The longest reply that the API server can rightly send is the download of a transferred save: the save as
    /// Base64 in a form. The game sends no save over 64 MB (a larger one is never copied for the upload), which is
    /// 85.4 MB of Base64, and encoding its "+", "/" and "=" for the form at most triples that, to 256 MB. Every other
    /// reply holds some kilobytes.
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t{1} << 28;

    /// `caFile` holds the certificates to trust; empty for the system's. A longer body than `maxReplyBytes`
    /// fails the request.
    explicit CurlHttp(std::string caFile = {}, std::size_t maxReplyBytes = MAX_REPLY_BYTES);
    ~CurlHttp() override;

    Subscription send(HttpRequest request, Callback onDone) override;
    void poll() override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Transfer> takeFinished();

    std::string caFile_;
    std::size_t maxReplyBytes_;
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
