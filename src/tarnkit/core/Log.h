#pragma once

#include <string_view>

/// Writes "[className] text" to the debug console. By convention a text begins "method() @ ".
namespace tarnkit::Log {

void logInfo(std::string_view className, std::string_view text);
void logWarning(std::string_view className, std::string_view text);
void logError(std::string_view className, std::string_view text);

}  // namespace tarnkit::Log
