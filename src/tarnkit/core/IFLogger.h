#pragma once

#include <string_view>

namespace tarnkit {

/// Receives a copy of the lines that an object logs.
class IFLogger {
public:
    virtual ~IFLogger() = default;

    virtual void log(std::string_view level, std::string_view text, std::string_view name = {}) = 0;
    virtual void debug(std::string_view text, std::string_view name = {}) = 0;
    virtual void info(std::string_view text, std::string_view name = {}) = 0;
    virtual void warning(std::string_view text, std::string_view name = {}) = 0;
    virtual void error(std::string_view text, std::string_view name = {}) = 0;
};

}  // namespace tarnkit
