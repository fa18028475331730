#pragma once

#include "platform/Clock.h"

namespace standin {

/// A clock that moves only when told to. It starts at noon on 1 April 2025 in Japan.
class ManualClock final : public platform::Clock {
public:
    static constexpr std::int64_t START_UNIX_MS = 1'743'476'400'000;

    /// Lets time pass on both clocks.
    void advance(std::int64_t ms) {
        elapsedMs_ += ms;
        unixMs_ += ms;
    }

    /// Sets the wall clock alone, as a player would.
    void setUnixMs(std::int64_t unixMs) { unixMs_ = unixMs; }

    std::int64_t elapsedMs() const override { return elapsedMs_; }
    std::int64_t unixMs() const override { return unixMs_; }
    platform::LocalTime toLocalTime(std::int64_t unixMs) const override;

    int utcOffsetMinutes = 9 * 60;

private:
    std::int64_t elapsedMs_ = 0;
    std::int64_t unixMs_ = START_UNIX_MS;
};

}  // namespace standin
