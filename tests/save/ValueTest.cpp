/*
 * Checks how saved values are converted, stored as text, compared and carried over from old keys.
 * A value is encoded to a text and a tag, and decoding may give back a different kind, which is
 * why the comparison of stored and live values has to be loose for plain ones. The tests are
 * mostly tables of cases, each run through the same few calls.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "save/Base64.h"
#include "save/Migration.h"
#include "save/ValueCodec.h"

namespace save {
namespace {

using Element = Value::Element;

Value list(std::vector<Value> items) {
    return Value::list(std::move(items));
}

// Nesting is judged by the first item alone, so an empty list counts as flat.
Value typed(Element element, std::vector<Value> items) {
    const bool nested = !items.empty() && items.front().isList();
    return Value::List{std::move(items), element, nested};
}

// Text must be a number as a whole, apart from spaces around it, so "7th" gives 0. Fractions are
// cut towards zero, and large numbers wrap at 32 bits: 4294967298 is 2^32 + 2 and gives 2.
// Infinity and lists give 0.
TEST(Value, ReadsAnythingAsAnInteger) {
    const std::pair<Value, int> cases[] = {
        {"4", 4}, {"-98.2", -98}, {" 7 ", 7},   {"1e3", 1000},  {"7th", 0}, {"", 0},           {true, 1},
        {{}, 0},  {nullptr, 0},   {"1e999", 0}, {list({5}), 0}, {"inf", 0}, {4294967298.0, 2}, {-2.9, -2},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.toInt(), expected) << value.toText();
    }
}

TEST(ValueCodec, WritesAndReadsEveryKind) {
    struct Case {
        Value written;
        EncodedValue stored;
        Value read;
    };
    // What is read can differ from what was written: the number 3 returns as text and the text
    // "true" as a bool. In nested lists a tab ends each item and a newline each row. The row "7"
    // has no tab, so it reads as an empty list, while "\t1\tfalse\t" reads as "", "1" and false.
    const Case cases[] = {
        {3, {"3", "P"}, "3"},
        {1743476400123, {"1743476400123", "P"}, "1743476400123"},
        {false, {"false", "P"}, false},
        {"true", {"true", "P"}, true},
        {"執事\n", {"執事\n", "P"}, "執事\n"},
        {list({}), {"", "A"}, list({})},
        {list({{}, 3, 0.5, true}), {"\n3\n0.5\ntrue\n", "A"}, list({"", "3", "0.5", true})},
        {list({nullptr, NAN, "undefined"}), {"null\n\n\n", "A"}, list({"null", "", ""})},
        {list({{}, list({{}, 1, false}), 7}),
         {"\n\t1\tfalse\t\n7\n", "AA"},
         list({list({}), list({"", "1", false}), list({})})},
        {typed(Element::INT, {-1, {}}), {"-1\n\n", "VI"}, typed(Element::INT, {-1, 0})},
        {typed(Element::UINT, {4294967295u}), {"4294967295\n", "VUI"}, typed(Element::UINT, {4294967295u})},
        {typed(Element::NUMBER, {0.25, NAN}), {"0.25\n0\n", "VN"}, typed(Element::NUMBER, {0.25, 0})},
        {typed(Element::TEXT, {"true", nullptr}), {"true\nnull\n", "VS"}, typed(Element::TEXT, {"true", nullptr})},
        {typed(Element::BOOL, {true, false, nullptr}),
         {"true\nfalse\nnull\n", "VB"},
         typed(Element::BOOL, {true, false, false})},
        {typed(Element::INT, {typed(Element::INT, {1, 2})}),
         {"1\t2\t\n", "VVI"},
         typed(Element::INT, {typed(Element::INT, {1, 2})})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored.tag + ": " + each.stored.text);
        EXPECT_EQ(encode(each.written), each.stored);
        EXPECT_EQ(decode(each.stored), each.read);
    }
}

// A stored 3 is read back as "3", so comparing it with a live 3 must not report a change. Two
// texts are compared as texts, which makes "03" differ from "3". Inside lists the kind counts too,
// so {"3"} differs from {3}.
TEST(ValueCodec, ComparesPlainValuesLooselyAndListsStrictly) {
    const std::tuple<Value, Value, bool> cases[] = {
        {"3", 3, false},
        {"", 0, false},
        {"", false, false},
        {true, "1", false},
        {list({list({1})}), list({list({1})}), false},
        {"03", "3", true},
        {"three", 0, true},
        {list({"3"}), list({3}), true},
        {list({}), "", true},
        {list({1}), typed(Element::INT, {1}), true},
        {list({list({1})}), list({list({1, 2})}), true},
    };
    for (const auto& [stored, live, changed] : cases) {
        EXPECT_EQ(hasChanged(stored, live), changed) << encode(stored).text << " against " << encode(live).text;
    }
}

TEST(Base64, TakesOnlyTheStandardForm) {
    // The last pair gives its length, 4, because its bytes begin with a zero that would otherwise
    // end the string.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xFB\xFF\xFE", 4}, "APv//g=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // "Zh==" differs from "Zg==" only in bits that belong to no byte: g is 100000 and h is 100001,
    // and just the first two bits are used. Such leftover bits must be zero.
    for (const char* text : {"Zg", "Zg=", "Zh==", "Zm9v\n", "Zm 9v", "Zg==Zg==", "APv__g==", "===="}) {
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
    }
}

TEST(Migration, GivesANewSaveItsDefaults) {
    Data data;
    EXPECT_EQ(Migration().migrate(data), (Data{{"System.LastLaunch", 0},
                                               {"System.EventUserKubun", 0},
                                               {"System.QnPushFlg", false},
                                               {"System.NoAds", false},
                                               {"System.QVUserId", ""},
                                               {"System.RefundCount", 0},
                                               {"System.MigrationNo", 1}}));
}

TEST(Migration, MovesOldKeysOnce) {
    const Data old{{"System.LastAppData", "20"},
                   {"lastAppData", "10"},
                   {"event_user_kubun", "2"},
                   {"pushFlg", "0"},
                   {"noad", "1"},
                   {"system_qv_user_id", "abc"},
                   {"system_refund_count", "3"}};
    Data expected{{"System.LastLaunch", "20"}, {"System.EventUserKubun", "2"}, {"System.QnPushFlg", false},
                  {"System.NoAds", true},      {"System.QVUserId", "abc"},     {"System.RefundCount", "3"},
                  {"System.MigrationNo", 1}};
    // Moved keys stay in the data with a null value; they are not erased.
    for (const auto& [key, value] : old) {
        expected[key] = nullptr;
    }
    Data data = old;
    EXPECT_EQ(Migration().migrate(data), expected);

    // System.MigrationNo is now 1, so an old key that turns up again is left alone and
    // System.NoAds stays true.
    data["noad"] = expected["noad"] = "0";
    EXPECT_EQ(Migration().migrate(data), expected);

    // lastAppData counts only when System.LastAppData is absent; above, "20" won over "10".
    Data oldest{{"lastAppData", "10"}};
    EXPECT_EQ(Migration().migrate(oldest)["System.LastLaunch"], Value("10"));
}

}  // namespace
}  // namespace save
