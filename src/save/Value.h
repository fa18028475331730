#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace save {

/// What a save key holds: nothing, null, a Boolean, a number, a text or a list. Copies are deep.
///
/// Numbers come back from the disk as text, so readers convert: `so.data["tutorial"].toInt()`.
/// No conversion and no index can fail, whatever a damaged save holds.
class Value {
public:
    /// What a typed list holds; ANY for a general list.
    enum class Element { ANY, INT, UINT, NUMBER, TEXT, BOOL };

    struct List {
        std::vector<Value> items;
        Element element = Element::ANY;
        bool nested = false;  ///< For a typed list: its items are lists of `element`.

        bool operator==(const List&) const = default;
    };

    /// Undefined: a key or list entry that was never set.
    Value() = default;
    Value(std::nullptr_t) : held_(nullptr) {}
    Value(bool flag) : held_(flag) {}
    Value(double number) : held_(number) {}
    Value(std::integral auto number) : held_(static_cast<double>(number)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(List list) : held_(std::move(list)) {}
    static Value list(std::vector<Value> items = {}) { return List{std::move(items)}; }

    bool isUndefined() const { return std::holds_alternative<std::monostate>(held_); }
    /// Null or undefined.
    bool isNull() const { return isUndefined() || std::holds_alternative<std::nullptr_t>(held_); }
    bool isBool() const { return std::holds_alternative<bool>(held_); }
    bool isNumber() const { return std::holds_alternative<double>(held_); }
    bool isText() const { return std::holds_alternative<std::string>(held_); }
    bool isList() const { return asList() != nullptr; }

    /// A Boolean gives 1 or 0, null and the empty text 0, anything else that is no number NaN.
    double toNumber() const;
    /// `toNumber` cut toward zero and wrapped into 32 bits; NaN gives 0.
    int toInt() const;
    /// Whether `toNumber` is a number other than 0.
    bool toBool() const;
    /// A number gives its shortest decimal form; null and lists give "".
    std::string toText() const;

    const List* asList() const { return std::get_if<List>(&held_); }
    /// The entries of a list; none for anything else.
    const std::vector<Value>& items() const;
    /// Undefined when this is no list or has no such entry.
    const Value& at(int index) const;
    /// The entry to write to. Turns anything else into a list first, and makes the list long enough.
    Value& operator[](int index);
    void push(Value item);

    /// Same kind and same content: the text "3" is not the number 3.
    bool operator==(const Value&) const = default;

private:
    List& makeList();

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, List> held_;
};

}  // namespace save
