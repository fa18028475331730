#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Functions on UTF-8 text.
namespace tarnkit::Str {

/// The number with zeros in front until it has at least `digits` characters.
std::string zeroPadding(std::int64_t value, std::size_t digits);
/// The number with its digits grouped by three: "1,234,567".
std::string numberFormat(std::int64_t value);

/// Strips white space, ideographic spaces and "|" from both ends of every line; with `all`, from everywhere.
/// Only a line feed ends a line, and a blank line vanishes with the line feeds around it.
std::string trim(std::string_view text, bool all = false);
/// Strips spaces, ideographic spaces and line breaks, but not tabs, from both ends of the whole text.
std::string trimLineBreaks(std::string_view text);
/// Replaces every kind of line break.
std::string normalizeCRLF(std::string_view text, std::string_view replacement = "\n");
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// The number of characters, which is not the number of bytes.
std::size_t length(std::string_view text);
/// The first `count` characters, or all if there are fewer.
std::string left(std::string_view text, std::size_t count);

}  // namespace tarnkit::Str
