/*
 * Filters by comparing levels, so LogLevel's values must ascend with severity.
 */
#include "platform/desktop/ConsoleLog.h"

#include <iostream>

namespace platform {

void ConsoleLog::write(LogLevel level, std::string_view line) {
    if (level >= threshold_) std::cerr << line << '\n';
}

}  // namespace platform
