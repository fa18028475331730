#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Hands an absolute URL to the system's browser; false when that fails. Whoever takes a URL from outside the
    /// game decides first whether its scheme is allowed.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
