/*
 * Converts bytes to padded Base64 and back. Both directions collect bits in `bits`, with `pending`
 * counting those not yet used; older bits may overflow without effect.
 */
#include "save/Base64.h"

namespace save {

namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr unsigned DIGIT_MASK = 0x3F;
constexpr std::size_t GROUP_LENGTH = 4;

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << BYTE_BITS | byte;
        for (pending += BYTE_BITS; pending >= DIGIT_BITS; pending -= DIGIT_BITS) {
            text += DIGITS[bits >> (pending - DIGIT_BITS) & DIGIT_MASK];
        }
    }
    // Fills the last digit with zero bits: "M" gives "T", then the left-over 01 becomes 010000,
    // "Q", and padding makes "TQ==".
    if (pending > 0) text += DIGITS[bits << (DIGIT_BITS - pending) & DIGIT_MASK];
    while (text.size() % GROUP_LENGTH != 0) {
        text += '=';
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char character : text) {
        const auto digit = DIGITS.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << DIGIT_BITS | static_cast<unsigned>(digit);
        pending += DIGIT_BITS;
        if (pending < BYTE_BITS) continue;
        pending -= BYTE_BITS;
        bytes += static_cast<char>(bits >> pending);
    }
    // Parsing stops at the first non-digit, so this comparison checks the padding and the unused
    // bits: "TR==" also yields "M", but is refused.
    if (encodeBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace save
