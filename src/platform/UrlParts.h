#pragma once

#include <string>
#include <string_view>

namespace platform {

/// In lower case, without its colon; "" when the URL has none.
std::string schemeOf(std::string_view url);
/// In lower case, without user or port; "" when the URL has none.
std::string hostOf(std::string_view url);
/// Where the link `href` leads from the page at `base`.
std::string resolveUrl(std::string_view base, std::string_view href);

}  // namespace platform
