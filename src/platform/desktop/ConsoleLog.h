#pragma once

#include "platform/LogSink.h"

namespace platform {

/// Writes the lines of `threshold` and above to standard error.
class ConsoleLog final : public LogSink {
public:
    explicit ConsoleLog(LogLevel threshold) : threshold_(threshold) {}

    void write(LogLevel level, std::string_view line) override;

private:
    LogLevel threshold_;
};

}  // namespace platform
