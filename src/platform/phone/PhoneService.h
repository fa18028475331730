#pragma once

#include <string>

namespace platform {

/// Something that a phone offers and another device may lack. Its events arrive between ticks, never inside a call.
class PhoneService {
public:
    virtual ~PhoneService() = default;

    virtual bool isSupported() const = 0;
    /// For the log.
    virtual std::string version() const = 0;
};

}  // namespace platform
