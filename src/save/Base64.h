#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace save {

std::string encodeBase64(std::string_view bytes);

/// Strict: no value unless `text` is exactly what `encodeBase64` makes of some bytes.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace save
