#pragma once

#include <string_view>

namespace platform {

/// Where a permission stands. Only NOT_DETERMINED lets the app ask for it.
enum class Authorisation { NOT_DETERMINED, DENIED, AUTHORISED };

constexpr std::string_view toText(Authorisation status) {
    if (status == Authorisation::NOT_DETERMINED) return "not_determined";
    return status == Authorisation::DENIED ? "denied" : "authorised";
}

}  // namespace platform
