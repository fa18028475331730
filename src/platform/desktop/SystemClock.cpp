/*
 * Reads elapsed time from the steady clock, which changes to the system time do not disturb, and
 * dates from the system clock.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

std::int64_t SystemClock::elapsedMs() const {
    return floor<milliseconds>(steady_clock::now() - start_).count();
}

std::int64_t SystemClock::unixMs() const {
    return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::toLocalTime(std::int64_t unixMs) const {
    // Rounds down before 1970 too: -1 ms belongs to second -1, not 0.
    const std::time_t time = floor<seconds>(milliseconds(unixMs)).count();
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60)};
}

}  // namespace platform
