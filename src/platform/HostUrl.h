#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Why a host setting cannot be used, or "" when it can. A host is a name with an optional port. It may start with
/// "http://" only when it is this machine, so that nothing ever crosses a network unencrypted.
std::string hostProblem(const std::string& host);

/// The URL of `pathAndQuery`, which starts with "/", on a host from the settings: HTTPS unless the setting says
/// otherwise. An empty host gives a name that never resolves. Throws `std::invalid_argument` for a `hostProblem`.
std::string urlOnHost(const std::string& host, std::string_view pathAndQuery);

}  // namespace platform
