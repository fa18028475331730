/*
 * Converts between name and value pairs and URL-encoded text. Encoding escapes each name and value
 * before joining them, and decoding splits at the separators before unescaping, so an escaped & or
 * = inside a value survives the round trip.
 */
#include "platform/Form.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace platform {

namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string percentDecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // An escape needs two characters after the sign: "%41" gives "A", while "%4" at the end
        // and "%G1" are kept as written.
        if (text[i] == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
                plain += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        plain += text[i] == '+' ? ' ' : text[i];
    }
    return plain;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Without the cast a byte above 0x7F could be negative; 0xC3 must give %C3.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string encodeForm(FormFields fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += percentEncode(name) + '=' + percentEncode(value);
    }
    return form;
}

Form decodeForm(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('&'));
        // The last piece has no & after it, so the length is capped: "a=1" removes 3, not 4.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // Only the first = splits, so "a=b=c" gives a the value "b=c".
        if (const auto equals = piece.find('='); equals != std::string_view::npos) {
            form[percentDecode(piece.substr(0, equals))] = percentDecode(piece.substr(equals + 1));
        }
    }
    return form;
}

}  // namespace platform
