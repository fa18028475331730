#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class Folder;

/// Where a definition was written.
struct Origin {
    std::string file;
    std::string definition;
    int firstLine = 1;
    Folder* folder = nullptr;
};

/// A YAML value that remembers where it was written, even after templates have mixed it with others: its names are
/// looked up in that folder, and its mistakes are reported at that line. Readers throw `ArtError`.
class Node {
public:
    struct Entry;

    Node() = default;
    static Node parse(const std::string& yaml, std::shared_ptr<const Origin> origin);

    /// Other values written at the same place.
    Node makeScalar(std::string text) const;
    Node makeList() const;
    Node makeList(std::vector<Node> items) const;
    Node makeMap() const;

    /// False for a missing or null value.
    explicit operator bool() const { return kind_ != Kind::NONE; }
    bool isScalar() const { return kind_ == Kind::SCALAR; }
    bool isList() const { return kind_ == Kind::LIST; }
    bool isMap() const { return kind_ == Kind::MAP; }

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool boolean() const;
    Color color() const;
    Point point() const;
    /// One number for both axes, or one for each.
    Point scale() const;
    Rect rect() const;
    double numberOr(double fallback) const { return *this ? number() : fallback; }
    bool booleanOr(bool fallback) const { return *this ? boolean() : fallback; }
    Color colorOr(Color fallback) const { return *this ? color() : fallback; }

    /// The items of a list; a lone value counts as a list of one, and a missing one as empty.
    std::span<const Node> items() const;
    /// The items of a list that must have between `least` and `most`.
    std::span<const Node> tuple(std::size_t least, std::size_t most) const;
    /// The entries of a map in written order; none for a missing value.
    std::span<const Entry> entries() const;
    const Node& operator[](std::string_view key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    void append(Node item);
    /// Adds an entry, even if the key is there already.
    void add(Node key, Node value);
    void set(const Node& key, Node value);
    void set(std::string key, Node value);

    Folder& folder() const { return *origin_->folder; }
    const std::string& definitionName() const { return origin_->definition; }
    [[noreturn]] void fail(std::string_view message) const;

private:
    enum class Kind { NONE, SCALAR, LIST, MAP };
    friend class NodeBuilder;

    Node make(Kind kind) const;
    std::vector<Node>& ownItems();
    std::vector<Entry>& ownEntries();

    Kind kind_ = Kind::NONE;
    int line_ = 0;
    std::shared_ptr<const Origin> origin_;
    std::string text_;
    // Shared between copies until one of them changes, since templates copy whole trees over and over.
    std::shared_ptr<std::vector<Node>> items_;
    std::shared_ptr<std::vector<Entry>> entries_;
};

struct Node::Entry {
    Node key;
    Node value;
};

}  // namespace engine
