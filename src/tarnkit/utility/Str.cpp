/*
 * Pads, groups, trims, replaces and cuts text, working on bytes but never splitting a UTF-8
 * character. Both trimming functions rest on `skip`, which measures a run of characters to drop;
 * counting and cutting rest on `startsCharacter`.
 */
#include "tarnkit/utility/Str.h"

#include <algorithm>

namespace tarnkit::Str {

namespace {

constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";
constexpr std::string_view TRIM_CHARACTERS = " \t\n\f\r|";
constexpr std::string_view SPACES_AND_BREAKS = " \n\r";
constexpr std::size_t GROUP_DIGITS = 3;

/// The end of the run of ideographic spaces and `characters` that begins at `from`.
std::size_t skip(std::string_view text, std::size_t from, std::string_view characters) {
    while (from < text.size()) {
        if (characters.find(text[from]) != std::string_view::npos) {
            ++from;
        } else if (text.substr(from).starts_with(IDEOGRAPHIC_SPACE)) {
            // The ideographic space takes several bytes in UTF-8, so it is compared and stepped
            // over as a whole.
            from += IDEOGRAPHIC_SPACE.size();
        } else {
            break;
        }
    }
    return from;
}

/// The end of what `trim` drops at `from`, which is `from` itself when it drops nothing.
std::size_t endOfTrimmed(std::string_view text, std::size_t from, bool all) {
    const std::size_t runEnd = skip(text, from, TRIM_CHARACTERS);
    const bool startsLine = from == 0 || text[from - 1] == '\n';
    if (all || startsLine || runEnd == text.size()) return runEnd;
    // In mid-text a run is dropped up to its last line feed, which stays to part the lines. In "a
    // \n b" the first space goes, the line feed is kept, and the second space then goes as the
    // start of a line.
    const std::size_t lastLineEnd = text.substr(from, runEnd - from).rfind('\n');
    return lastLineEnd == std::string_view::npos ? from : from + lastLineEnd;
}

bool startsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character; any other begins one.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::string zeroPadding(std::int64_t value, std::size_t digits) {
    const std::string text = std::to_string(value);
    // `min` keeps the unsigned subtraction from wrapping when the number is already longer than
    // `digits`.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string numberFormat(std::int64_t value) {
    std::string text = std::to_string(value);
    // Skips the minus sign, so that -123 does not become "-,123".
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567".
    for (std::size_t end = text.size(); end > firstDigit + GROUP_DIGITS;) {
        end -= GROUP_DIGITS;
        text.insert(end, ",");
    }
    return text;
}

std::string trim(std::string_view text, bool all) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = endOfTrimmed(text, at, all);
        if (next > at) {
            at = next;
            continue;
        }
        // A run that stays, and holds no line feed, stays whole: measured again from each of its characters, a long
        // one would cost its length squared.
        const std::size_t runEnd = skip(text, at, TRIM_CHARACTERS);
        const bool inOneLine = text.substr(at, runEnd - at).find('\n') == std::string_view::npos;
        // At least one byte is taken, or the loop would stand still on ordinary text. Of a run
        // with a line feed only that byte is taken, so the blanks behind it are seen as the start
        // of a line.
        const std::size_t keptEnd = inOneLine ? std::max(runEnd, at + 1) : at + 1;
        kept.append(text.substr(at, keptEnd - at));
        at = keptEnd;
    }
    return kept;
}

std::string trimLineBreaks(std::string_view text) {
    const std::size_t begin = skip(text, 0, SPACES_AND_BREAKS);
    std::size_t end = begin;
    // `end` moves only past bytes that stay, so inner spaces are kept and a run that reaches the
    // end of the text is left out. For " a b \n" it stops at 4, giving "a b".
    for (std::size_t at = begin; at < text.size(); at = skip(text, end, SPACES_AND_BREAKS)) {
        end = at + 1;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string normalizeCRLF(std::string_view text, std::string_view replacement) {
    std::string result(text);
    // The pairs come before the single characters; otherwise "\r\n" would be replaced twice.
    for (const std::string_view lineBreak : {"\r\n", "\n\r", "\r", "\n"}) {
        result = replaceAll(result, lineBreak, replacement);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    // An empty search text would be found at 0 for ever. What has been inserted is not searched
    // again.
    for (std::size_t at; !search.empty() && (at = text.find(search)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + search.size());
    }
    return result.append(text);
}

std::size_t length(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string left(std::string_view text, std::size_t count) {
    // `count` falls only at bytes that begin a character, so the cut comes just before the first
    // character too many: 2 of "aéb" gives "aé".
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

}  // namespace tarnkit::Str
