/*
 * Recognises the platform by searching the manufacturer string first and then the operating-system
 * string, and picks version and hardware out of the latter.
 */
#include "tarnkit/core/DeviceInfo.h"

#include <sstream>

#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/IosHardware.h"

namespace tarnkit {

namespace {

constexpr auto NOWHERE = std::string::npos;
constexpr std::string_view DIGITS = "0123456789";

/// Counted from 1.
std::optional<std::string> word(const std::string& text, int number) {
    std::istringstream words(text);
    std::string found;
    for (int i = 0; i < number; ++i) {
        // Every single space ends a word, so two in a row yield an empty word between them; a text
        // with too few words gives nothing.
        if (!std::getline(words, found, ' ')) return std::nullopt;
    }
    return found;
}

/// The first piece of `os` that reads `family`, digits, a comma and digits.
std::string_view hardwareIdentifier(std::string_view os, std::string_view family) {
    // In "iPhone OS 17.1 iPhone15,2" the first "iPhone" is followed by a space, so the search goes
    // on to the second and yields "iPhone15,2".
    for (auto start = os.find(family); start != NOWHERE; start = os.find(family, start + 1)) {
        const auto comma = os.find_first_not_of(DIGITS, start + family.size());
        if (comma != NOWHERE && os[comma] == ',') {
            return os.substr(0, os.find_first_not_of(DIGITS, comma + 1)).substr(start);
        }
    }
    return {};
}

}  // namespace

DeviceInfo DeviceInfo::parse(const std::string& os, const std::string& manufacturer) {
    if (manufacturer.find("iOS") != NOWHERE) {
        // A text like "iPadOS 17.1" has its version in word 2, one like "iPhone OS 17.1" in word
        // 3.
        const bool isIpad = os.find("iPadOS") != NOWHERE;
        return {.osName = std::string(Device::IOS),
                .isIpad = isIpad,
                .osVersion = word(os, isIpad ? 2 : 3),
                .hardware = std::string(IosHardware::find(hardwareIdentifier(os, isIpad ? "iPad" : "iPhone")))};
    }
    if (manufacturer.find("Android") != NOWHERE) return {.osName = std::string(Device::ANDROID)};
    if (os.find("Windows") != NOWHERE) return {.osName = std::string(Device::WINDOWS), .osVersion = word(os, 2)};
    return {.osName = std::string(Device::OTHER)};
}

}  // namespace tarnkit
