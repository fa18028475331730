#pragma once

#include <string>
#include <string_view>

namespace server {

/// The URL of `pathAndQuery`, which starts with "/", on a host from the settings.
///
/// It is HTTPS, unless the setting itself reads "http://" and a loopback address. Plain HTTP to any other host
/// throws `std::invalid_argument`.
std::string urlOnHost(std::string_view host, std::string_view pathAndQuery);

/// The URL of `pathAndQuery` on the running app's API server.
std::string apiUrl(std::string_view pathAndQuery);

}  // namespace server
