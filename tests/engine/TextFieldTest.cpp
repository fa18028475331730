/*
 * Renders text fields to small images and judges them by their pixels: where the ink lies, how
 * many pixels have a given colour, or whether two pictures are equal. Sizes are chosen so that the
 * expected places can be worked out from the font size, as a full-width character is as wide as
 * the size.
 */
#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

constexpr TextStyle PLAIN{.size = 20, .color = RED, .lineHeight = 1.5, .shrinkToFit = false};

// The picture is 200 x 200, so whatever a test measures must lie within that.
Image pictureOf(const TextField& field) {
    return renderImage(listOf(field), 200, 200, {});
}

// Counts exact ARGB values, so blended edge pixels are left out; 0 is full transparency.
std::ptrdiff_t countPixels(const TextField& field, std::uint32_t value) {
    return std::ranges::count(pictureOf(field).pixels, value);
}

TEST(TextField, WrapsByTheJapaneseRules) {
    TextStyle style = PLAIN;
    style.wrap = true;
    // At size 20 a width of 85 holds four full-width characters. A full stop, small kana or
    // long-vowel mark may not begin a line, so the character before it moves down too; an opening
    // bracket may not end one. The expected picture uses explicit breaks and no wrapping.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ\nおか"}, {"あいうえ。お", "あいう\nえ。お"}, {"あいう「え」", "あいう\n「え」"},
        {"あいうえっお", "あいう\nえっお"}, {"あいうえーお", "あいう\nえーお"}, {"abcdefghij", "abcdefgh\nij"},
    };
    for (const auto& [text, lines] : cases) {
        const Rect box{0, 0, 85, 100};
        EXPECT_TRUE(pictureOf(TextField(box, style, text)) == pictureOf(TextField(box, PLAIN, lines))) << text;
    }
}

TEST(TextField, IsAlignedInItsBoxOrAboutItsOrigin) {
    TextStyle style = PLAIN;
    style.align = TextAlign::RIGHT;
    style.verticalAlign = VerticalAlign::MIDDLE;
    TextField field({10, 10, 180, 180}, style, "国国\n国");

    // The text is 40 wide and 30 + 20 = 50 high, because the last line takes only its own size.
    // Against a right edge of 190 and a middle of 100, it starts at (150, 75).
    EXPECT_TRUE((PixelRect{150, 75, 40, 50}).contains(inkOf(pictureOf(field))));
    EXPECT_GT(inkOf(pictureOf(field)).height, 45);
    EXPECT_EQ(field.localBounds(), field.box());
    // Without a box the same text is aligned about the origin, hence -40 and -25.
    field.setBox({});
    EXPECT_NEAR(field.localBounds().x, -40, 0.1);
    EXPECT_NEAR(field.localBounds().y, -25, 0.1);
}

TEST(TextField, DrawsALongLineToItsEnd) {
    const TextField field({0, 0, 200, 20}, {.size = 10}, "国国国国国国国国国国国国国国国国国国");
    EXPECT_GT(inkOf(pictureOf(field)).width, 170);
}

TEST(TextField, ShrinksJustEnoughToFit) {
    for (const bool wrap : {false, true}) {
        const TextField field({0, 0, 100, 40}, {.size = 30, .wrap = wrap}, "お嬢様、朝でございます");
        EXPECT_TRUE((PixelRect{0, 0, 100, 40}).contains(inkOf(pictureOf(field))));
        // The width shows that the text shrank no more than it had to. Wrapping leaves room for
        // larger type on several lines, so only then is it over 30 high.
        EXPECT_GT(field.textWidth(), 90);
        EXPECT_EQ(field.textHeight() > 30, wrap);
    }
}

TEST(TextField, BoldThickensAndAnOutlineSurrounds) {
    TextField field({20, 20, 100, 100}, PLAIN, "国");
    const PixelRect ink = inkOf(pictureOf(field));
    const auto thin = countPixels(field, 0xFFFF0000);

    TextStyle style = PLAIN;
    style.outlineWidth = 5;
    field.setStyle(style);
    // The outline adds 5 on each side and must not cover the fill, whose count stays the same.
    EXPECT_EQ(inkOf(pictureOf(field)), ink.inflated(5));
    EXPECT_EQ(countPixels(field, 0xFFFF0000), thin);

    field.setStyle(PLAIN);
    const auto blank = countPixels(field, 0);
    field.setMarkup("<b>国</b>");
    EXPECT_LT(countPixels(field, 0), blank - 20);
}

TEST(TextField, MarkupStylesOnlyWhatItEncloses) {
    TextField field({0, 0, 200, 200}, PLAIN);
    // Tag names work in either case and values in either kind of quote. The i tags and the stray
    // closing b leave no trace, and a bare < stays text.
    field.setMarkup(R"(■<FONT size="40" color='#0000FF'>■</font>■<br/><i>&lt;</i></b> 1 < 2)");

    EXPECT_EQ(field.text(), "■■■\n< 1 < 2");
    const Image image = pictureOf(field);
    EXPECT_EQ(image.colorAt(10, 27), RED);
    EXPECT_EQ(image.colorAt(40, 10), BLUE);
    EXPECT_EQ(image.colorAt(70, 27), RED);

    // Plain text drops the markup's styles, so no blue is left.
    field.setText(field.text());
    EXPECT_EQ(countPixels(field, 0xFF0000FF), 0);
}

TEST(TextField, BadBytesAreHarmless) {
    TextField field({0, 0, 200, 200}, PLAIN);
    // Holds a cut-off UTF-8 sequence, a byte that UTF-8 never uses, a null and an unfinished tag.
    // The null is appended separately because it would end the literal early. The blue square must
    // still be drawn despite its negative size.
    field.setMarkup(std::string("\xE3\x81<font color=\"#0000ff\" size=\"-3\">■</font>\xFF") + '\0' + "<font size");
    EXPECT_GT(countPixels(field, 0xFF0000FF), 100);
}

TEST(TextField, SettingTheSameTextChangesNothingForTheRenderer) {
    TextField field({0, 0, 200, 200}, PLAIN, "12");
    const DrawList before = listOf(field);
    field.setText("12");
    EXPECT_EQ(listOf(field), before);
}

TEST(TextField, NamesTheCharactersThatTheFontLacks) {
    // A character that is missing twice is named once, in order of first appearance, and the line
    // break is not reported.
    EXPECT_EQ(charactersMissingFromFont("お嬢様😀A\n😀한"), "😀한");
}

}  // namespace
}  // namespace engine
