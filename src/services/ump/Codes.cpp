/*
 * Translates the consent SDK's numeric codes into the text constants used by the rest of the
 * program, and debug geographies back into numbers. Each converter picks a table, by platform
 * where the numbering differs, and leaves the search to textOf() or numberIn().
 */
#include "services/ump/Codes.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "services/ump/Log.h"
#include "tarnkit/utility/Device.h"

namespace services::ump {

namespace {

struct Row {
    int number;
    std::string_view text;
};
using Table = std::span<const Row>;

using ConsentStatus::NOT_REQUIRED;
using ConsentStatus::OBTAINED;
using ConsentStatus::REQUIRED;
using ConsentStatus::UNKNOWN;

constexpr Row ANDROID_STATUSES[] = {{0, UNKNOWN}, {1, NOT_REQUIRED}, {2, REQUIRED}, {3, OBTAINED}};
// 1 and 2 have swapped meanings compared with Android: 1 is REQUIRED here and NOT_REQUIRED there.
// Reading a code with the other table would turn the consent decision round.
constexpr Row IOS_STATUSES[] = {{0, UNKNOWN}, {1, REQUIRED}, {2, NOT_REQUIRED}, {3, OBTAINED}};
constexpr Row PRIVACY_OPTIONS[] = {{0, UNKNOWN}, {1, NOT_REQUIRED}, {2, REQUIRED}};
constexpr Row PRIVACY_OPTION_NAMES[] = {{0, "UNKNOWN"}, {1, "NOT_REQUIRED"}, {2, "REQUIRED"}};
constexpr Row REQUEST_ERRORS[] = {
    {1, "internal"}, {2, "invalid_app_id"}, {3, RequestErrorCode::NETWORK}, {4, "misconfiguration"}};
constexpr Row ANDROID_FORM_ERRORS[] = {
    {1, "internal_error"}, {2, FormErrorCode::INTERNET_ERROR}, {3, "invalid_operation"}, {4, "timeout"}};
// These numbers start at 5, so a code from 1 to 4 finds no row here and comes back as its digits.
constexpr Row IOS_FORM_ERRORS[] = {
    {5, "internal_error"}, {6, "already_used"}, {7, "unavailable"}, {8, "timeout"}, {9, "invalid_view_controller"}};
constexpr Row FORM_STATUSES[] = {{0, UNKNOWN}, {1, FormStatus::AVAILABLE}, {2, "unavailable"}};
constexpr Row GEOGRAPHIES[] = {{0, DebugGeography::DISABLED}, {1, DebugGeography::EEA}, {2, DebugGeography::NOT_EEA}};

void warnUnsupported(std::string_view tableName, std::string_view value) {
    Log::w(fmt::format("{}.convert() @ Unsupported value => {}", tableName, value));
}

// An unlisted number is logged and gives the fallback or, without one, its own digits: form status
// 7 becomes "7", while consent status 7 becomes UNKNOWN.
std::string textOf(std::string_view tableName, Table table, int number, const char* fallback = nullptr) {
    if (const auto row = std::ranges::find(table, number, &Row::number); row != table.end()) {
        return std::string(row->text);
    }
    warnUnsupported(tableName, std::to_string(number));
    return fallback ? fallback : std::to_string(number);
}

// Finding nothing is not logged here; that is left to the caller.
std::optional<int> numberIn(Table table, std::string_view text) {
    const auto row = std::ranges::find(table, text, &Row::text);
    return row == table.end() ? std::nullopt : std::optional(row->number);
}

}  // namespace

std::string ConsentStatus::convert(int number) {
    // Every platform but Android uses the iOS table. Both arrays need the same length, because the
    // conditional would not compile with arrays of different sizes.
    return textOf("ConsentStatus", tarnkit::Device::isAndroid() ? ANDROID_STATUSES : IOS_STATUSES, number, UNKNOWN);
}

// Accepts a number or a name. The name "REQUIRED" is first turned into 2 and then takes the same
// path as the number 2. A value of another type counts as an empty name, which is logged and gives
// UNKNOWN.
std::string PrivacyOptionsRequirementStatus::convert(const platform::NativeValue& value) {
    constexpr std::string_view NAME = "PrivacyOptionsRequirementStatus";
    const std::string name = platform::valueOr<std::string>(value, "");
    const auto number =
        std::holds_alternative<int>(value) ? std::get<int>(value) : numberIn(PRIVACY_OPTION_NAMES, name);
    if (number) return textOf(NAME, PRIVACY_OPTIONS, *number, UNKNOWN);
    warnUnsupported(NAME, name);
    return UNKNOWN;
}

std::string RequestErrorCode::convert(int number) {
    return textOf("RequestErrorCode", REQUEST_ERRORS, number);
}

std::string FormErrorCode::convert(int number) {
    // Stays empty on a platform that is neither Android nor iOS, where each code is then logged
    // and returned as digits.
    Table table;
    if (tarnkit::Device::isAndroid()) table = ANDROID_FORM_ERRORS;
    if (tarnkit::Device::isIos()) table = IOS_FORM_ERRORS;
    return textOf("FormErrorCode", table, number);
}

std::string FormStatus::convert(int number) {
    return textOf("FormStatus", FORM_STATUSES, number);
}

std::string DebugGeography::convert(int number) {
    return textOf("DebugGeography", GEOGRAPHIES, number);
}

std::optional<int> DebugGeography::numberOf(std::string_view geography) {
    return numberIn(GEOGRAPHIES, geography);
}

}  // namespace services::ump
