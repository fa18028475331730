/*
 * Pins down the string helpers by example: trimming, replacing, number formats and counting UTF-8
 * characters.
 */
#include <gtest/gtest.h>

#include "tarnkit/utility/Str.h"

namespace tarnkit {
namespace {

// A "|" is stripped at the ends like a blank but kept between letters. An empty line vanishes with
// both of its breaks ("a\n\nb" gives "ab"), whereas a line holding a space leaves one break. A
// lone "\r" does not separate lines, so the blanks around an inner one stay.
TEST(Str, TrimsEachLineAndSwallowsBlankOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"||", ""},
        {"  a b  ", "a b"},
        {"|a|", "a"},
        {"a\t\t", "a"},
        {"a|b", "a|b"},
        {"a \n b", "a\nb"},
        {"a\n\nb", "ab"},
        {"a\n \n b", "a\nb"},
        {"　お　茶　", "お　茶"},
        {" a \r b \r", "a \r b"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Str::trim(text), trimmed) << '"' << text << '"';
    }
    // With `true` the blanks and bars inside the text go as well, the full-width space included.
    EXPECT_EQ(Str::trim(" a |b　c", true), "abc");
    // A long run inside a line once took its length squared.
    const std::string wide = "a" + std::string(1'000'000, '\t') + "b";
    EXPECT_EQ(Str::trim(wide), wide);
}

// The blanks after the tab are stripped, but the tab itself ends the trimming. The full-width
// space that opens the second line counts as inside and stays.
TEST(Str, TrimLineBreaksLeavesTabsAndTheInsideAlone) {
    EXPECT_EQ(Str::trimLineBreaks("\r\n  text\t \r\n"), "text\t");
    EXPECT_EQ(Str::trimLineBreaks("　お\n　茶、　\n"), "お\n　茶、");
    EXPECT_EQ(Str::trimLineBreaks(" \n"), "");
}

// Matches are taken from the left without overlap, so "aaa" gives "ba". The search goes on behind
// the inserted text; otherwise replacing "a" with "aa" would not end. The run "\r\n\r" before "e"
// becomes a single break.
TEST(Str, ReplacesWithoutSearchingWhatItInserted) {
    EXPECT_EQ(Str::replaceAll("a<br/>b<br/>", "<br/>", "\n"), "a\nb\n");
    EXPECT_EQ(Str::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Str::replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(Str::normalizeCRLF("a\r\nb\rc\nd\r\n\re"), "a\nb\nc\nd\ne");
}

// Padding sets a least width and does not cut longer numbers. The last value exceeds 32 bits and
// has a group with leading zeros.
TEST(Str, FormatsNumbers) {
    EXPECT_EQ(Str::zeroPadding(5, 3), "005");
    EXPECT_EQ(Str::zeroPadding(1234, 3), "1234");
    EXPECT_EQ(Str::numberFormat(999), "999");
    EXPECT_EQ(Str::numberFormat(-123456), "-123,456");
    EXPECT_EQ(Str::numberFormat(10'001'234'567), "10,001,234,567");
}

// The first text has 5 characters in 13 bytes. Asking for more than there are returns the whole
// text.
TEST(Str, CountsCharactersNotBytes) {
    EXPECT_EQ(Str::length("お嬢さま!"), 5U);
    EXPECT_EQ(Str::left("お嬢さま!", 2), "お嬢");
    EXPECT_EQ(Str::left("お嬢", 7), "お嬢");
}

}  // namespace
}  // namespace tarnkit
