/*
 * Gives the log lines of the consent code one common name and passes them to `tarnkit::Log` at
 * three levels.
 */
#pragma once

#include "tarnkit/core/Log.h"

/// The consent wrapper's own log.
namespace services::ump::Log {

inline constexpr std::string_view NAME = "UMP";

inline void i(std::string_view text) {
    tarnkit::Log::logInfo(NAME, text);
}

inline void w(std::string_view text) {
    tarnkit::Log::logWarning(NAME, text);
}

inline void e(std::string_view text) {
    tarnkit::Log::logError(NAME, text);
}

}  // namespace services::ump::Log
