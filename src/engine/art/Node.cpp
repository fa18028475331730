/*
 * Copies parsed YAML into nodes that know their file and line, and converts them to numbers,
 * colours and shapes with errors that name the place. Copies of a node share their items and
 * entries until one of them is changed, when `ownItems` or `ownEntries` gives it a vector of its
 * own. A key that is not there yields an empty node, which can be tested or searched further but
 * fails when a value is demanded of it.
 */
#include "engine/art/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/art/ArtError.h"

namespace engine {

namespace {

/// Far beyond any coordinate, and small enough that products of such numbers stay finite.
constexpr double MAX_NUMBER = 1e6;

}  // namespace

/// Copies yaml-cpp's tree, in which aliases can make cycles or multiply without end.
class NodeBuilder {
public:
    explicit NodeBuilder(std::shared_ptr<const Origin> origin) : origin_(std::move(origin)) {}

    Node at(const YAML::Mark& mark) const {
        Node node;
        node.origin_ = origin_;
        node.line_ = origin_->firstLine + std::max(mark.line, 0);
        return node;
    }

    Node copy(const YAML::Node& yaml, int depth = 0) {
        Node node = at(yaml.Mark());
        // An alias is copied wherever it is used. The depth limit ends cycles, and the count stops
        // aliases of aliases from multiplying, as ten levels of ten would.
        if (depth > MAX_DEPTH || ++count_ > MAX_NODES) node.fail("the definition is too deep or too large");
        if (yaml.IsScalar()) return node.makeScalar(yaml.Scalar());
        if (yaml.IsSequence()) {
            node = node.makeList();
            for (const auto& item : yaml)
                node.append(copy(item, depth + 1));
        } else if (yaml.IsMap()) {
            node = node.makeMap();
            for (const auto& entry : yaml) {
                Node key = copy(entry.first, depth + 1);
                if (!key.isScalar()) key.fail("a key must be a word or a number");
                node.add(std::move(key), copy(entry.second, depth + 1));
            }
        }
        // A null value reaches this point as `at` made it, without a kind of its own but with its
        // line.
        return node;
    }

private:
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_NODES = 100'000;

    std::shared_ptr<const Origin> origin_;
    int count_ = 0;
};

Node Node::parse(const std::string& yaml, std::shared_ptr<const Origin> origin) {
    NodeBuilder builder(std::move(origin));
    try {
        return builder.copy(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        // `fail` throws, so this path needs no return.
        builder.at(error.mark).fail(error.msg);
    }
}

// The new node takes over the line and origin of this one, so errors in values made from it still
// point into the file.
Node Node::make(Kind kind) const {
    Node node;
    node.kind_ = kind;
    node.line_ = line_;
    node.origin_ = origin_;
    return node;
}

Node Node::makeScalar(std::string text) const {
    Node node = make(Kind::SCALAR);
    node.text_ = std::move(text);
    return node;
}

// Not a default argument: clang would make the vector of entries before `Entry` is complete.
Node Node::makeList() const {
    return makeList({});
}

Node Node::makeList(std::vector<Node> items) const {
    Node node = make(Kind::LIST);
    // An empty list keeps a null pointer, which `items` reads as no items.
    if (!items.empty()) node.items_ = std::make_shared<std::vector<Node>>(std::move(items));
    return node;
}

Node Node::makeMap() const {
    return make(Kind::MAP);
}

const std::string& Node::text() const {
    if (!isScalar()) fail("expected a word or a number");
    return text_;
}

double Node::number() const {
    std::string_view digits = text();
    // `from_chars` does not accept a leading plus sign, so "+5" is read as "5".
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The check of `end` refuses trailing text, as in "12px". The range test is written as a
    // negation so that "nan", for which any comparison is false, is refused too.
    if (error != std::errc{} || end != digits.data() + digits.size() || !(std::abs(value) <= MAX_NUMBER)) {
        fail(fmt::format("expected a number, not \"{}\"", text_));
    }
    return value;
}

int Node::integer() const {
    const double value = number();
    if (value != std::floor(value)) fail(fmt::format("expected a whole number, not {}", text_));
    // The cast cannot overflow, since `number` has limited the value to a million either way.
    return static_cast<int>(value);
}

bool Node::boolean() const {
    if (text() != "true" && text_ != "false") fail(fmt::format("expected true or false, not \"{}\"", text_));
    return text_ == "true";
}

Color Node::color() const {
    const auto parsed = Color::parse(text());
    if (!parsed) fail(fmt::format("expected a colour such as \"#ff8fab\", not \"{}\"", text_));
    return *parsed;
}

Point Node::point() const {
    const auto values = tuple(2, 2);
    return {values[0].number(), values[1].number()};
}

Point Node::scale() const {
    // A single number serves both axes: 2 gives (2, 2), and [2, 3] gives (2, 3).
    return isList() ? point() : Point{number(), number()};
}

Rect Node::rect() const {
    const auto values = tuple(4, 4);
    return {values[0].number(), values[1].number(), values[2].number(), values[3].number()};
}

std::span<const Node> Node::items() const {
    // A missing value counts as no items.
    if (isList() || !*this) return items_ ? std::span<const Node>(*items_) : std::span<const Node>();
    // Anything else that is not a list counts as a list of one, so "a" reads like [a]. The span
    // then points at this very node and must not outlive it.
    return {this, 1};
}

std::span<const Node> Node::tuple(std::size_t least, std::size_t most) const {
    if (items().size() < least || items().size() > most) {
        fail(least == most ? fmt::format("expected a list of {} values", least)
                           : fmt::format("expected a list of {} to {} values", least, most));
    }
    return items();
}

std::span<const Node::Entry> Node::entries() const {
    // A missing node has no entries rather than being an error, so node["a"]["b"] may be asked
    // even when "a" is absent. On a word or a list it fails.
    if (*this && !isMap()) fail("expected a map, such as {key: value}");
    return entries_ ? std::span<const Entry>(*entries_) : std::span<const Entry>();
}

const Node& Node::operator[](std::string_view key) const {
    static const Node MISSING;
    for (const auto& entry : entries()) {
        // The first entry wins if a key occurs twice.
        if (entry.key.text_ == key) return entry.value;
    }
    return MISSING;
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& entry : entries()) {
        if (std::ranges::find(keys, entry.key.text_) == keys.end()) {
            entry.key.fail(fmt::format("unknown key \"{}\"", entry.key.text_));
        }
    }
}

std::vector<Node>& Node::ownItems() {
    if (!items_) {
        items_ = std::make_shared<std::vector<Node>>();
    } else if (items_.use_count() > 1) {
        items_ = std::make_shared<std::vector<Node>>(*items_);
    }
    return *items_;
}

std::vector<Node::Entry>& Node::ownEntries() {
    if (!entries_) {
        entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
        entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    return *entries_;
}

void Node::append(Node item) {
    ownItems().push_back(std::move(item));
}

void Node::add(Node key, Node value) {
    // Does not look for an entry with the same key; `set` is the one that replaces.
    ownEntries().push_back({std::move(key), std::move(value)});
}

void Node::set(const Node& key, Node value) {
    auto& entries = ownEntries();
    // A replaced entry keeps its place in the order, and takes the new key as well, so that errors
    // point to where the new value was written.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.key.text_ == key.text_; });
    if (found == entries.end()) {
        add(key, std::move(value));
    } else {
        *found = {key, std::move(value)};
    }
}

void Node::set(std::string key, Node value) {
    set(makeScalar(std::move(key)), std::move(value));
}

void Node::fail(std::string_view message) const {
    // The shared empty node that `operator[]` returns has no origin, hence no file or line to
    // name.
    if (!origin_) throw ArtError(fmt::format("a value is missing: {}", message));
    throw ArtError(fmt::format("{}:{}: in {}: {}", origin_->file, line_, origin_->definition, message));
}

}  // namespace engine
