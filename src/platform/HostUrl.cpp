/*
 * Checks a host setting and builds URLs from it. urlOnHost runs hostProblem first, so a setting
 * that fails the check never becomes part of a URL.
 */
#include "platform/HostUrl.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {

namespace {

constexpr std::string_view PLAIN_HTTP = "http://";
constexpr std::string_view NO_HOST = "tivalune.invalid";
constexpr std::string_view LOOPBACK_NAMES[] = {"localhost", "127.0.0.1", "[::1]"};

bool isLoopback(std::string_view host) {
    const auto lastNonDigit = host.find_last_not_of("0123456789");
    if (lastNonDigit != std::string_view::npos && host[lastNonDigit] == ':') host = host.substr(0, lastNonDigit);
    // The match is exact, so a longer name that merely begins with "localhost" fails, as does one
    // followed by a path.
    return std::ranges::count(LOOPBACK_NAMES, host) > 0;
}

}  // namespace

std::string hostProblem(const std::string& host) {
    if (host.starts_with(PLAIN_HTTP)) {
        if (isLoopback(std::string_view(host).substr(PLAIN_HTTP.size()))) return {};
        return fmt::format("'{}' is not a loopback host, so it cannot be reached by plain HTTP", host);
    }
    // Hosts are pasted into URLs, so a scheme or a path in one would send the requests somewhere else.
    if (host.find_first_of("/?#@\\ \t\r\n") == std::string::npos) return {};
    return fmt::format("'{}' is not a host or host:port", host);
}

std::string urlOnHost(const std::string& host, std::string_view pathAndQuery) {
    if (const std::string problem = hostProblem(host); !problem.empty()) throw std::invalid_argument(problem);
    // A plain HTTP setting already carries its scheme.
    const std::string_view scheme = host.starts_with(PLAIN_HTTP) ? "" : "https://";
    return fmt::format("{}{}{}", scheme, host.empty() ? NO_HOST : host, pathAndQuery);
}

}  // namespace platform
