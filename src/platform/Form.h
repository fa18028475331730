#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// The variables of a URL-encoded form, query or reply, by name.
using Form = std::map<std::string, std::string>;
using FormFields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// Writes every byte but letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

/// "a=1&b=2", in the order given.
std::string encodeForm(FormFields fields);

/// Takes any text: a piece without "=" is skipped, a broken escape stays as it is, and of two equal names the last
/// wins.
Form decodeForm(std::string_view text);

}  // namespace platform
