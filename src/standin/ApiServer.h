#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Form.h"
#include "platform/Http.h"
#include "standin/TransferService.h"

namespace standin {

/// Stands in for the app's API server. It is only a function from request to reply, so the same one answers inside
/// the process and behind a socket. Its endpoints are listed in its constructor; a test may replace any of them.
class ApiServer {
public:
    /// A request as an endpoint sees it.
    struct Call {
        platform::Form query;
        platform::Form form;  ///< The body of a POST.
    };
    /// Gives the body of a reply with status 200.
    using Endpoint = std::function<std::string(const Call&)>;

    ApiServer();
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    /// Adds or replaces the endpoint at a path such as "/api_v1/review.php".
    void on(std::string path, Endpoint endpoint);
    /// The same, for an endpoint that always gives one answer.
    void answer(std::string path, std::string body);

    /// Any host is this server. An unknown path gets status 404.
    platform::HttpResponse handle(const platform::HttpRequest& request) const;

    TransferService transfers;

private:
    std::map<std::string, Endpoint> endpoints_;
};

}  // namespace standin
