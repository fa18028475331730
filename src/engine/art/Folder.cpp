/*
 * Indexes what one folder defines and draws, putting off the costly part of the work. The
 * constructor cuts YAML files into pieces of text at their top-level keys, and `Definition::read`
 * parses a piece when it is wanted. SVG files wait in a list until `sheets` opens them all. Both
 * indexes admit duplicates, so that a name defined twice is reported when it is looked up, with
 * both places.
 */
#include "engine/art/Folder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/art/ArtError.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> SHARED_FOLDERS{"cast", "effects", "props", "ui"};

/// The key that a line at the top level of a YAML file begins with; else "".
std::string_view topLevelKey(std::string_view line) {
    // Passes over indented lines, comments, list items, document marks such as "---", and brackets
    // that close a value begun above.
    constexpr std::string_view NOT_A_KEY = " \t\r#-]}";
    if (line.empty() || NOT_A_KEY.find(line.front()) != std::string_view::npos) return "";
    line = line.substr(0, line.find(':'));
    const bool isQuoted = line.size() > 2 && line.front() == '"' && line.back() == '"';
    return isQuoted ? line.substr(1, line.size() - 2) : line;
}

}  // namespace

Node Definition::read() const {
    // The lock belongs to this one definition, so threads parsing different definitions do not
    // wait for one another. When parsing throws, nothing is stored, and the next read fails with
    // the same error.
    const std::scoped_lock lock(parsed_->parsing);
    if (parsed_->node) return *parsed_->node;
    const Node document = Node::parse(yaml_, origin_);
    if (!document.isMap() || document.entries().size() != 1) document.fail("expected \"name:\" and its definition");
    const auto& [key, value] = document.entries().front();
    // A slash in a name picks the folder to look in, so a symbol named with one could never be found.
    if (origin_->definition.find('/') != std::string::npos) key.fail("a name may not hold \"/\"");
    // A symbol or rig with nothing after its colon reads as an empty map, while a constant keeps
    // its missing value.
    Node node = value || isConstant() ? value : key.makeMap();
    parsed_->node = node;
    return node;
}

Folder::Folder(std::filesystem::path root, std::string path, std::vector<std::string> files)
    : root_(std::move(root)), path_(std::move(path)) {
    // Gives definitions and errors an order that does not depend on how the file system lists the
    // files.
    std::ranges::sort(files);
    for (const std::string& file : files) {
        if (file.ends_with(".yaml")) split(file);
        if (file.ends_with(".svg")) unopenedSheets_.push_back(file);
    }
}

bool Folder::isShared() const {
    return std::ranges::find(SHARED_FOLDERS, path_) != SHARED_FOLDERS.end();
}

bool Folder::answersTo(std::string_view qualifier) const {
    // The slash keeps whole path parts together: "RAIN" answers for "stage/RAIN" but not for
    // "stage/TRAIN".
    return path_ == qualifier || path_.ends_with(fmt::format("/{}", qualifier));
}

std::string Folder::readFile(const std::string& file) const {
    std::ifstream stream(root_ / file, std::ios::binary);
    if (!stream) throw ArtError(fmt::format("{}: cannot be read", (root_ / file).string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void Folder::split(const std::string& file) {
    const std::string text = readFile(file);
    std::shared_ptr<const Origin> open;
    std::size_t openedAt = 0;
    const auto close = [&](std::size_t end) {
        // Nothing is open before the first key, so comments at the head of the file are dropped.
        if (!open) return;
        // The index stores positions, since the vector moves its elements as it grows. Once the
        // constructor is done the list stays as it is, and pointers to definitions hold for the
        // folder's life.
        definitionIndex_.emplace(open->definition, definitions_.size());
        definitions_.emplace_back(open, text.substr(openedAt, end - openedAt));
    };
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        // The last line may lack a line break; the search then finds nothing and the end of the
        // text is taken instead.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view key = topLevelKey(std::string_view(text).substr(start, end - start));
        if (!key.empty()) {
            close(start);
            open = std::make_shared<Origin>(Origin{file, std::string(key), line, this});
            openedAt = start;
        }
        start = end + 1;
    }
    close(text.size());
}

const Definition* Folder::definition(std::string_view name) const {
    const auto [first, last] = definitionIndex_.equal_range(name);
    if (first == last) return nullptr;
    const Definition& found = definitions_[first->second];
    // Equal keys keep the order in which they were added, so the first is the earlier definition
    // and the next one is reported as the repeat.
    if (std::next(first) != last) {
        const Origin& again = definitions_[std::next(first)->second].origin();
        throw ArtError(fmt::format("{}:{}: in {}: already defined at {}:{}", again.file, again.firstLine, name,
                                   found.origin().file, found.origin().firstLine));
    }
    return &found;
}

void Definition::forgetParsed() const {
    const std::scoped_lock lock(parsed_->parsing);
    // Nodes already handed out stay valid, because they share ownership of their contents.
    parsed_->node.reset();
}

void Folder::forgetParsed() const {
    for (const Definition& each : definitions_)
        each.forgetParsed();
}

void Folder::parseAll() const {
    for (const Definition& each : definitions_) {
        try {
            each.read();
        } catch (const ArtError&) {
            // Reported to whoever reads it.
        }
    }
}

const std::vector<std::unique_ptr<SvgSheet>>& Folder::sheets() {
    // A broken file stays on the list, so that it is reported again rather than passed over.
    while (!unopenedSheets_.empty()) {
        const std::string& file = unopenedSheets_.front();
        auto& sheet = sheets_.emplace_back(std::make_unique<SvgSheet>(file, readFile(file)));
        for (const std::string& name : sheet->drawingNames())
            drawingIndex_.emplace(name, sheet.get());
        // Comes last, because `file` refers to the entry being erased, and because an error above
        // must leave the entry in place.
        unopenedSheets_.erase(unopenedSheets_.begin());
    }
    return sheets_;
}

std::shared_ptr<const Artwork> Folder::artwork(const std::string& name) {
    sheets();
    const auto [first, last] = drawingIndex_.equal_range(name);
    if (first == last) return nullptr;
    if (std::next(first) != last) {
        // A sheet that draws the name twice is listed twice.
        const SvgSheet& again = *std::next(first)->second;
        const std::vector<int> againLines = again.linesOf(name);
        const int firstLine = first->second->linesOf(name).front();
        const int againLine = &again == first->second ? againLines.at(1) : againLines.front();
        throw ArtError(fmt::format("{}:{}: in {}: already drawn at {}:{}", again.file(), againLine, name,
                                   first->second->file(), firstLine));
    }
    return first->second->artwork(name);
}

}  // namespace engine
