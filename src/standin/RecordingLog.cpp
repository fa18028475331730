/*
 * Keeps log lines in memory in the order they were written, for a test to search.
 */
#include "standin/RecordingLog.h"

#include <algorithm>

namespace standin {

void RecordingLog::write(platform::LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    // Relies on the levels being ordered by severity. A warning is stored in both lists.
    if (level >= platform::LogLevel::WARNING) problems.emplace_back(line);
}

// A line that holds the text twice counts once, and an empty text matches every line.
int RecordingLog::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, holdsText));
}

void RecordingLog::clear() {
    lines.clear();
    problems.clear();
}

}  // namespace standin
