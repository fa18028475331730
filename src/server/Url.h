#pragma once

#include <string>
#include <string_view>

namespace server {

/// The URL of `pathAndQuery`, which starts with "/", on the running app's API server.
std::string apiUrl(std::string_view pathAndQuery);

}  // namespace server
