#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes "[className] text" to the debug console. By convention a text begins "method() @ ".
namespace tarnkit::Log {

inline constexpr std::string_view LEVEL_DEBUG = "loglevel:debug";
inline constexpr std::string_view LEVEL_INFO = "loglevel:info";
inline constexpr std::string_view LEVEL_WARNING = "loglevel:warning";
inline constexpr std::string_view LEVEL_ERROR = "loglevel:error";

/// One line, for an `IFLogger` that keeps what it receives.
struct Record {
    std::string level;      ///< One of the four levels above.
    std::int64_t time = 0;  ///< Unix time in milliseconds.
    std::string message;
    std::string name;
};

void logInfo(std::string_view className, std::string_view text);
void logWarning(std::string_view className, std::string_view text);
void logError(std::string_view className, std::string_view text);

}  // namespace tarnkit::Log
