#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Shows an http or https address in the system's browser. False when it is refused or no browser starts.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
