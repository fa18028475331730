#pragma once

#include <string>
#include <string_view>

namespace server {

/// News from the API server.
struct ServerAccessEvent {
    static constexpr std::string_view ServerTimeUpdated = "server_time_updated";

    std::string type;
    std::string data;
};

}  // namespace server
