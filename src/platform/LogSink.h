#pragma once

#include <string_view>

namespace platform {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

/// Where log lines end up.
class LogSink {
public:
    virtual ~LogSink() = default;

    /// Takes one finished line, without a line break at its end.
    virtual void write(LogLevel level, std::string_view line) = 0;
};

}  // namespace platform
