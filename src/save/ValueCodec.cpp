/*
 * Turns values into the text and tag of a table row and back. A plain value is written as its
 * text; a list becomes one line per entry, and a nested list splits each line into cells ended by
 * tabs. The tag alone tells `decode` how to read the text, so both directions share one table of
 * list tags.
 */
#include "save/ValueCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace save {

namespace {

using Element = Value::Element;

constexpr char END_OF_LINE = '\n';
constexpr char END_OF_CELL = '\t';
constexpr const char* PLAIN_TAG = "P";

struct ListTag {
    std::string_view tag;
    Element element;
    bool nested;
};

constexpr ListTag LIST_TAGS[] = {
    {"A", Element::ANY, false},     {"AA", Element::ANY, true},      //
    {"VI", Element::INT, false},    {"VVI", Element::INT, true},     //
    {"VUI", Element::UINT, false},  {"VVUI", Element::UINT, true},   //
    {"VN", Element::NUMBER, false}, {"VVN", Element::NUMBER, true},  //
    {"VS", Element::TEXT, false},   {"VVS", Element::TEXT, true},    //
    {"VB", Element::BOOL, false},   {"VVB", Element::BOOL, true},
};

// A general list has no reliable `nested` flag, so its items decide; a typed list keeps its flag
// even when empty. The result is dereferenced unchecked, which holds because the table has both
// forms of each `Element`: a new element needs two rows.
const ListTag& tagOf(const Value::List& list) {
    const bool nested = list.element == Element::ANY ? std::ranges::any_of(list.items, &Value::isList) : list.nested;
    return *std::ranges::find_if(
        LIST_TAGS, [&](const ListTag& each) { return each.element == list.element && each.nested == nested; });
}

std::string entryText(const Value& entry, Element element) {
    // Undefined, NaN and the text "undefined" all count as missing, while null is written as
    // "null".
    const bool missing =
        entry.isUndefined() || (entry.isNumber() && std::isnan(entry.toNumber())) || entry == Value("undefined");
    if (missing) return element == Element::NUMBER ? "0" : "";
    return entry.isNull() ? "null" : entry.toText();
}

std::string lineText(const Value& entry, Element element) {
    if (!entry.isList()) return entryText(entry, element);
    std::string line;
    for (const Value& cell : entry.items()) {
        // Each cell gets its tab, the last one included: a list of 1 and 2 gives "1", tab, "2",
        // tab. Lists go no deeper, so a list inside a cell becomes empty text.
        line += entryText(cell, element) + END_OF_CELL;
    }
    return line;
}

Value plainValue(std::string_view text) {
    // A plain text "true" therefore comes back as a Boolean, whereas "3" stays text.
    if (text == "true" || text == "false") return text == "true";
    return text;
}

Value entryValue(std::string_view text, Element element) {
    const bool isNull = text == "null" || text == "undefined";
    switch (element) {
        case Element::INT: return Value(text).toInt();
        // The wrap in `toInt` is undone by the cast: "4294967295" becomes -1 and then 4294967295
        // again.
        case Element::UINT: return static_cast<std::uint32_t>(Value(text).toInt());
        case Element::NUMBER: return Value(text).toNumber();
        case Element::TEXT: return isNull ? Value(nullptr) : Value(text);
        case Element::BOOL: return !isNull && !text.empty() && text != "false";
        case Element::ANY: break;
    }
    return plainValue(text);
}

/// Every piece ends with `terminator`; what follows the last one is dropped.
Value decodeList(std::string_view text, char terminator, Element element, bool nested) {
    // For a general list the flag stays false, so that a decoded list equals one built with the
    // default flag under strict comparison.
    Value::List list{.element = element, .nested = nested && element != Element::ANY};
    // Empty text gives an empty list, and a single terminator gives one empty piece.
    for (auto end = text.find(terminator); end != std::string_view::npos; end = text.find(terminator)) {
        const std::string_view piece = text.substr(0, end);
        list.items.push_back(nested ? decodeList(piece, END_OF_CELL, element, false) : entryValue(piece, element));
        text.remove_prefix(end + 1);
    }
    return list;
}

}  // namespace

EncodedValue encode(const Value& value) {
    const Value::List* list = value.asList();
    if (!list) return {value.toText(), PLAIN_TAG};

    std::string text;
    for (const Value& entry : list->items) {
        text += lineText(entry, list->element) + END_OF_LINE;
    }
    return {text, std::string(tagOf(*list).tag)};
}

Value decode(const EncodedValue& encoded) {
    const auto* known = std::ranges::find(LIST_TAGS, encoded.tag, &ListTag::tag);
    // The plain tag is not in the table either, so it takes this path.
    if (known == std::end(LIST_TAGS)) return plainValue(encoded.text);
    return decodeList(encoded.text, END_OF_LINE, known->element, known->nested);
}

bool hasChanged(const Value& stored, const Value& live) {
    // Two texts compare by content, so "3" and "3.0" differ, though "3.0" and the number 3 do not.
    // A text that is no number gives NaN, which equals nothing, and so counts as changed against
    // any number or Boolean.
    if (stored.isList() || live.isList() || (stored.isText() && live.isText())) return stored != live;
    return stored.toNumber() != live.toNumber();
}

}  // namespace save
