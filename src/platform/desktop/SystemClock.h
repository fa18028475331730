#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace platform {

/// The computer's clocks and time zone. The app starts when this object is made.
class SystemClock final : public Clock {
public:
    std::int64_t elapsedMs() const override;
    std::int64_t unixMs() const override;
    LocalTime toLocalTime(std::int64_t unixMs) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform
