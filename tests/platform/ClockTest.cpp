/*
 * Checks that both clocks turn the same UTC instant into the same local time, with the date and
 * year carried over midnight.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/desktop/SystemClock.h"
#include "standin/ManualClock.h"

namespace platform {
namespace {

TEST(Clock, BothClocksTellTheLocalDateAcrossMidnight) {
    constexpr std::int64_t NEW_YEARS_EVE_UTC = 1'735'657'445'999;  // 2024-12-31 15:04:05.999
    constexpr LocalTime IN_JAPAN{2025, 1, 1, 0, 4, 5, 540};
    // POSIX counts westwards, so -9 means nine hours ahead: 15:04:05.999 becomes 00:04:05, with
    // the milliseconds cut off.
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(SystemClock().toLocalTime(NEW_YEARS_EVE_UTC), IN_JAPAN);
    EXPECT_EQ(standin::ManualClock().toLocalTime(NEW_YEARS_EVE_UTC), IN_JAPAN);
}

}  // namespace
}  // namespace platform
