/*
 * Converts a loosely typed save value to a number, an integer, a Boolean or a text, and gives
 * access to list entries. The integer and Boolean forms both go through `toNumber`, so a change to
 * its parsing alters them too. Reading leaves the value as it is, while indexing for writing and
 * `push` turn it into a list.
 */
#include "save/Value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace save {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double TWO_TO_THE_32 = 4294967296.0;

double parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be a number: " 12 " gives 12, but "12px", "+5" and the
    // overflowing "1e999" give NaN.
    return error == std::errc() && end == text.data() + text.size() ? number : NOT_A_NUMBER;
}

}  // namespace

double Value::toNumber() const {
    if (isNumber()) return std::get<double>(held_);
    if (isText()) return parseNumber(std::get<std::string>(held_));
    if (isBool()) return std::get<bool>(held_) ? 1 : 0;
    return isNull() ? 0 : NOT_A_NUMBER;
}

int Value::toInt() const {
    const double number = toNumber();
    if (!std::isfinite(number)) return 0;
    // The remainder fits into 64 bits, so the first cast is defined for huge numbers too; the
    // second wraps: 4294967295 gives -1, and -1.5 gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, TWO_TO_THE_32)));
}

bool Value::toBool() const {
    const double number = toNumber();
    // NaN differs from 0, so it needs its own test; the text "true" is no number and gives false.
    return number != 0 && !std::isnan(number);
}

std::string Value::toText() const {
    if (isText()) return std::get<std::string>(held_);
    if (isNumber()) return fmt::format("{}", std::get<double>(held_));
    if (isBool()) return std::get<bool>(held_) ? "true" : "false";
    return "";
}

const std::vector<Value>& Value::items() const {
    static const std::vector<Value> NONE;
    return isList() ? asList()->items : NONE;
}

const Value& Value::at(int index) const {
    static const Value UNDEFINED;
    return index >= 0 && index < std::ssize(items()) ? items()[index] : UNDEFINED;
}

Value& Value::operator[](int index) {
    std::vector<Value>& entries = makeList().items;
    // Writing entry 3 of an empty list makes four entries, the first three undefined. Growth may
    // move the entries, so a reference given earlier must not be kept.
    if (index >= std::ssize(entries)) entries.resize(index + 1);
    return entries.at(index);
}

void Value::push(Value item) {
    makeList().items.push_back(std::move(item));
}

Value::List& Value::makeList() {
    // Whatever was held before, such as a text, is lost here.
    if (!isList()) held_ = List{};
    return std::get<List>(held_);
}

}  // namespace save
