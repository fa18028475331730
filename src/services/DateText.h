#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"

/// The form in which the save holds a moment: "Tue Apr 1 12:00:00 GMT+0900 2025".
namespace services::DateText {

std::string format(const platform::LocalTime& time);
/// Unix time in milliseconds; nothing when `text` is no such date.
std::optional<std::int64_t> parse(const std::string& text);

}  // namespace services::DateText
