#pragma once

#include <string>
#include <vector>

#include "platform/LogSink.h"

namespace standin {

class RecordingLog final : public platform::LogSink {
public:
    void write(platform::LogLevel level, std::string_view line) override;

    /// How many lines contain `text`.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

    std::vector<std::string> lines;     ///< Of every level.
    std::vector<std::string> problems;  ///< The warnings and errors among them.
};

}  // namespace standin
