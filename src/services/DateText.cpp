#include "services/DateText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include <fmt/core.h>

namespace services::DateText {

namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int MINUTES_PER_HOUR = 60;

chrono::year_month_day dateOf(const platform::LocalTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

std::string format(const platform::LocalTime& time) {
    const int offset = std::abs(time.utcOffsetMinutes);
    return fmt::format("{} {} {} {:02}:{:02}:{:02} GMT{}{:02}{:02} {:04}",
                       WEEKDAYS.at(chrono::weekday(dateOf(time)).c_encoding()), MONTHS.at(time.month - 1), time.day,
                       time.hour, time.minute, time.second, time.utcOffsetMinutes < 0 ? '-' : '+',
                       offset / MINUTES_PER_HOUR, offset % MINUTES_PER_HOUR, time.year);
}

std::optional<std::int64_t> parse(const std::string& text) {
    constexpr int FIELD_COUNT = 9;
    platform::LocalTime time;
    char month[4] = {};
    char sign[2] = {};
    int offsetHours = 0;
    int offsetMinutes = 0;
    const int fields =
        std::sscanf(text.c_str(), "%*3s %3s %2d %2d:%2d:%2d GMT%1[+-]%2d%2d %4d", month, &time.day, &time.hour,
                    &time.minute, &time.second, sign, &offsetHours, &offsetMinutes, &time.year);
    time.month = static_cast<int>(std::ranges::find(MONTHS, month) - MONTHS.begin()) + 1;
    if (fields != FIELD_COUNT || !dateOf(time).ok()) return std::nullopt;

    const auto offset = (chrono::hours(offsetHours) + chrono::minutes(offsetMinutes)) * (*sign == '-' ? -1 : 1);
    const auto moment = chrono::sys_days(dateOf(time)) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
                        chrono::seconds(time.second) - offset;
    return chrono::milliseconds(moment.time_since_epoch()).count();
}

}  // namespace services::DateText
