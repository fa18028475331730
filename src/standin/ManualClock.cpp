/*
 * Turns Unix time into calendar fields by adding the offset and then splitting the sum as if it
 * were UTC, so the time zone of the machine plays no part. The start value is 03:00 UTC, and 540
 * minutes more make it noon.
 */
#include "standin/ManualClock.h"

#include <chrono>

namespace standin {

platform::LocalTime ManualClock::toLocalTime(std::int64_t unixMs) const {
    using namespace std::chrono;
    const sys_time<milliseconds> local{milliseconds(unixMs) + minutes(utcOffsetMinutes)};
    // `floor` rounds towards the earlier day even before 1970: with no offset, -1 ms is 23:59:59
    // on 31 December 1969, not a negative time of day.
    const auto midnight = floor<days>(local);
    const year_month_day date(midnight);
    const hh_mm_ss time(local - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .utcOffsetMinutes = utcOffsetMinutes};
}

}  // namespace standin
