#pragma once

#include <memory>
#include <vector>

#include "platform/Http.h"

namespace platform {

/// HTTP through libcurl. Certificates are verified, only http and https are spoken, and a request that began
/// on https is never redirected to plain http. A body is held in memory, and one longer than its request's
/// `maxReplyBytes` fails the request: at once when the reply announces its length, else when the body gets there.
class CurlHttp final : public Http {
public:
    /// `caFile` holds the certificates to trust; empty for the system's.
    explicit CurlHttp(std::string caFile = {});
    ~CurlHttp() override;

    Subscription send(HttpRequest request, Callback onDone) override;
    void poll() override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Transfer> takeFinished();

    std::string caFile_;
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
