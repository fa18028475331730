#pragma once

#include <cstdint>

namespace platform {

/// A moment as the player's calendar and wall clock show it.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;   ///< 0 to 23
    int minute = 0;
    int second = 0;
    int utcOffsetMinutes = 0;  ///< Positive east of Greenwich.

    bool operator==(const LocalTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started. Never goes back, and runs on while the app is suspended.
    virtual std::int64_t elapsedMs() const = 0;

    /// Milliseconds since 1970-01-01 UTC. The player can set this clock back.
    virtual std::int64_t unixMs() const = 0;

    virtual LocalTime toLocalTime(std::int64_t unixMs) const = 0;

    LocalTime localNow() const { return toLocalTime(unixMs()); }
};

}  // namespace platform
