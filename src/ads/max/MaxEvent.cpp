/*
 * Turns a status message into an event by cutting its text at the commas and filing each labelled
 * piece in its field, and reads the revenue as a number. Pieces without a known label are ignored.
 */
#include "ads/max/MaxEvent.h"

#include <charconv>
#include <cmath>

namespace ads {

namespace {

constexpr std::pair<std::string_view, std::string MaxEvent::*> KEYS[]{
    {"AdUnitID:", &MaxEvent::adUnitID},         {"AdNetworkName:", &MaxEvent::adNetworkName},
    {"Placement:", &MaxEvent::placement},       {"CreativeId:", &MaxEvent::creativeId},
    {"DspName:", &MaxEvent::dspName},           {"AdFormat:", &MaxEvent::adFormat},
    {"Revenue:", &MaxEvent::revenueText},       {"ErrorCode:", &MaxEvent::errorCode},
    {"ErrorMessage:", &MaxEvent::errorMessage},
};
constexpr const char* BLANKS = " \t\r\n";

}  // namespace

MaxEvent MaxEvent::parse(std::string code, std::string_view level) {
    MaxEvent event{.type = std::move(code)};
    for (bool isFirst = true; !level.empty(); isFirst = false) {
        const auto comma = level.find(',');
        std::string_view item = level.substr(0, comma);
        level.remove_prefix(comma == std::string_view::npos ? level.size() : comma + 1);
        // Only the blanks beside a comma do not count.
        if (comma != std::string_view::npos) item = item.substr(0, item.find_last_not_of(BLANKS) + 1);
        // An item of nothing but blanks finds no position; the minimum then removes just what is
        // there.
        if (!isFirst) item.remove_prefix(std::min(item.find_first_not_of(BLANKS), item.size()));
        for (const auto& [key, field] : KEYS) {
            // Only the label is cut out: "Revenue:0.5" leaves "0.5".
            if (const auto at = item.find(key); at != std::string_view::npos)
                event.*field = std::string(item).erase(at, key.size());
        }
    }
    return event;
}

double MaxEvent::revenue() const {
    double value = 0;
    const char* end = revenueText.data() + revenueText.size();
    const auto result = std::from_chars(revenueText.data(), end, value);
    // The whole text must be a number: "0.5" gives 0.5, while "0.5x" and an empty text give 0. The
    // parser also accepts "inf" and "nan", hence the finite check.
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value) ? value : 0;
}

}  // namespace ads
