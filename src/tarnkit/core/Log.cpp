/*
 * Formats a line and hands it to the log sink of the current host's platform.
 */
#include "tarnkit/core/Log.h"

#include <fmt/core.h>

#include "platform/LogSink.h"
#include "tarnkit/core/Host.h"

namespace tarnkit::Log {

namespace {

void write(platform::LogLevel level, std::string_view className, std::string_view mark, std::string_view text) {
    // Throws `std::logic_error` when no host is alive. A warning "late" from "Delay" becomes
    // "[Delay] <WARNING> late".
    Host::current().platform().log.write(level, fmt::format("[{}] {}{}", className, mark, text));
}

}  // namespace

void logInfo(std::string_view className, std::string_view text) {
    write(platform::LogLevel::INFO, className, "", text);
}

void logWarning(std::string_view className, std::string_view text) {
    write(platform::LogLevel::WARNING, className, "<WARNING> ", text);
}

void logError(std::string_view className, std::string_view text) {
    write(platform::LogLevel::ERROR, className, "<ERROR> ", text);
}

}  // namespace tarnkit::Log
