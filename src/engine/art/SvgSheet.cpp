/*
 * Splits an SVG file into separately drawable pieces. The constructor parses the text, reworks
 * patterns and opacity, and walks the tree once to collect styles, ids and drawings. A drawing is
 * cut out only when it is first asked for: cut follows its references through the id table,
 * gathers the elements they lead to, and writes them as markup with the sheet's styles. The result
 * is kept and shared with later callers. Errors are reported as ArtError with the file and a line
 * counted in the original text, which is why that text is kept.
 */
#include "engine/art/SvgSheet.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/art/ArtError.h"
#include "engine/art/Artwork.h"
#include "engine/art/PathData.h"
#include "engine/art/PatternTiles.h"

namespace engine {

namespace {

/// Calls `visit` for `root` and everything below it, without recursion.
template <class Visit>
void walk(pugi::xml_node root, Visit visit) {
    // find_node covers only what is below `root`, so `root` gets its own call. Answering false
    // keeps the search going through the whole subtree.
    visit(root);
    root.find_node([&](pugi::xml_node node) {
        visit(node);
        return false;
    });
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return std::move(out).str();
}

/// The id that an attribute points at, as in href="#id" or fill="url(#id)"; else "".
std::string referenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    // starts_with counts as 0 or 1 here, so "#hat" loses its first character. A value without "#"
    // is returned whole. The test on the name covers both "href" and "xlink:href".
    if (std::string_view(attribute.name()).ends_with("href")) return std::string(value.substr(value.starts_with('#')));
    constexpr std::string_view URL = "url(#";
    const auto start = value.find(URL);
    if (start == std::string_view::npos) return "";
    const std::string_view rest = value.substr(start + URL.size());
    return std::string(rest.substr(0, rest.find(')')));
}

/// The value of a presentation attribute on `node` or its nearest ancestor that has it.
std::string_view inheritedValue(pugi::xml_node node, const char* name, std::string_view otherwise) {
    for (; node; node = node.parent()) {
        if (const auto attribute = node.attribute(name)) return attribute.value();
    }
    return otherwise;
}

/// `opacity` makes librsvg compose an element on a surface as large as the whole drawing. On a shape that is only
/// filled or only stroked, the opacity of the paint looks the same and costs nothing.
void moveOpacityToPaint(pugi::xml_node node) {
    constexpr std::string_view SHAPES[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    pugi::xml_attribute opacity = node.attribute("opacity");
    // Properties in a `style` override attributes, so the attributes read here would not tell how
    // such a shape is painted.
    if (!opacity || node.attribute("style") || std::ranges::count(SHAPES, node.name()) == 0) return;
    // Where a shape has both fill and stroke, they overlap along the edge. With the opacity on
    // each paint, the fill would show through the stroke.
    if (inheritedValue(node, "fill", "black") != "none" && inheritedValue(node, "stroke", "none") != "none") return;
    // An opacity already on the paint would have to be multiplied in, so such shapes are left
    // alone. The values are compared as text, and "1.0" counts as different from "1".
    if (inheritedValue(node, "fill-opacity", "1") != "1" || inheritedValue(node, "stroke-opacity", "1") != "1") return;
    // What the shape itself may still have here is "1". It must go first, or the attribute would
    // be there twice after the renaming.
    node.remove_attribute("fill-opacity");
    node.remove_attribute("stroke-opacity");
    opacity.set_name("fill-opacity");
    node.append_attribute("stroke-opacity") = opacity.value();
}

// Tells the root's attributes that concern only the page from those, such as `fill`, that its
// drawings inherit and need to take along when cut out.
bool describesThePage(std::string_view attribute) {
    return attribute == "viewBox" || attribute == "width" || attribute == "height" || attribute == "id" ||
           attribute.starts_with("xmlns") || attribute.find(':') != std::string_view::npos;
}

}  // namespace

class SvgSheet::Impl {
public:
    Impl(std::string fileName, std::string text) : file(std::move(fileName)), text_(std::move(text)) {
        const auto result = document_.load_buffer(text_.data(), text_.size());
        if (!result) throw ArtError(fmt::format("{}:{}: {}", file, lineAt(result.offset), result.description()));
        // This comes before the walk, which stores node handles by id, so that the table describes
        // the tree with its patterns already tiled.
        tilePatterns(document_);
        const pugi::xml_node root = document_.document_element();
        for (const auto attribute : root.attributes()) {
            if (!describesThePage(attribute.name())) {
                inherited_ += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
            }
        }
        walk(root, [&](pugi::xml_node node) { index(node, root); });
    }

    std::shared_ptr<const Artwork> artwork(const std::string& name) {
        auto& artwork = artworks_[name];
        // If cut throws, the entry stays null and the next call tries again. A name that is no id
        // in the sheet makes `byId_.at` throw std::out_of_range.
        if (!artwork) artwork = std::make_shared<Artwork>(cut(name));
        return artwork;
    }

    std::string file;
    std::vector<std::string> drawingNames;
    std::map<std::string, std::vector<int>> drawingLines;

private:
    void index(pugi::xml_node node, pugi::xml_node root) {
        const std::string_view tag = node.name();
        // This comes before the return for elements without an id, since their opacity matters as
        // well.
        moveOpacityToPaint(node);
        if (tag == "style") styles_ += markupOf(node);
        const std::string id = node.attribute("id").value();
        if (id.empty()) return;
        // Only a group with an id directly below the root or in a `defs` is a drawing. Groups
        // further down are parts of one.
        const bool isDrawing =
            tag == "g" && (node.parent() == root || node.parent().name() == std::string_view("defs"));
        if (isDrawing) {
            // A slash in a name picks the folder to look in, so a drawing named with one could never be found.
            if (id.find('/') != std::string::npos)
                throw ArtError(fmt::format("{}: a drawing's id may not hold \"/\"", locate(node, id)));
            drawingNames.push_back(id);
            // An id used by several drawings gets a line for each, which linesOf hands out.
            drawingLines[id].push_back(static_cast<int>(lineAt(node.offset_debug())));
            // The transform only says where the drawing lies on the sheet. Without it the drawing
            // keeps to its own coordinates.
            node.remove_attribute("transform");
        }
        // A drawing takes its id over from any other element, and the last of several drawings
        // wins. Among other elements the first one keeps the id.
        if (isDrawing || !byId_.contains(id)) byId_[id] = node;
    }

    Artwork::Source cut(const std::string& name) const {
        const pugi::xml_node drawing = byId_.at(name);
        Artwork::Source source{.location = locate(drawing, name), .inherited = inherited_};
        std::vector<pugi::xml_node> needed{drawing};
        // The list grows while it is walked, because addReferences appends to it, so this goes by
        // index. A drawing that uses a gradient which points at a second gradient ends up with all
        // three in the list.
        for (std::size_t next = 0; next < needed.size(); ++next) {
            walk(needed[next], [&](pugi::xml_node node) {
                if (node.type() == pugi::node_pcdata) source.lettering += node.value();
                if (std::string_view(node.name()) == "path") checkPathData(node, name);
                std::istringstream classes(node.attribute("class").value());
                for (std::string word; classes >> word;)
                    source.classes.insert(word);
                addReferences(node, name, needed);
            });
        }
        source.markup = styles_ + "<defs>";
        // Starts at 1 because entry 0 is the drawing itself, which follows after the `defs`.
        for (std::size_t i = 1; i < needed.size(); ++i)
            source.markup += markupOf(needed[i]);
        source.markup += "</defs>" + markupOf(drawing);
        return source;
    }

    /// librsvg would draw the path up to its mistake and say nothing.
    void checkPathData(pugi::xml_node path, const std::string& drawing) const {
        try {
            readPathData(path.attribute("d").value());
        } catch (const PathDataError& error) {
            // Adds the file, line and drawing, which the parser of path data does not know.
            throw ArtError(fmt::format("{}: {}", locate(path, drawing), error.what()));
        }
    }

    void addReferences(pugi::xml_node node, const std::string& drawing, std::vector<pugi::xml_node>& needed) const {
        for (const auto attribute : node.attributes()) {
            const std::string id = referenceIn(attribute);
            if (id.empty()) continue;
            const auto found = byId_.find(id);
            if (found == byId_.end()) {
                throw ArtError(fmt::format("{}: this file has no \"#{}\"", locate(node, drawing), id));
            }
            // Each element is added only once, which keeps the markup free of repeated entries and
            // ends the search when elements refer to each other in a circle.
            if (std::ranges::find(needed, found->second) == needed.end()) needed.push_back(found->second);
        }
    }

    std::string locate(pugi::xml_node node, const std::string& drawing) const {
        return fmt::format("{}:{}: in {}", file, lineAt(node.offset_debug()), drawing);
    }

    std::ptrdiff_t lineAt(std::ptrdiff_t offset) const {
        return 1 + std::count(text_.begin(), text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, text_.size()), '\n');
    }

    std::string text_;
    pugi::xml_document document_;
    std::string inherited_;
    std::string styles_;
    std::map<std::string, pugi::xml_node> byId_;
    std::map<std::string, std::shared_ptr<const Artwork>> artworks_;
};

SvgSheet::SvgSheet(std::string file, std::string text)
    : impl_(std::make_unique<Impl>(std::move(file), std::move(text))) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
SvgSheet::~SvgSheet() = default;

const std::string& SvgSheet::file() const {
    return impl_->file;
}

const std::vector<std::string>& SvgSheet::drawingNames() const {
    return impl_->drawingNames;
}

std::vector<int> SvgSheet::linesOf(const std::string& name) const {
    const auto found = impl_->drawingLines.find(name);
    return found == impl_->drawingLines.end() ? std::vector<int>{} : found->second;
}

std::shared_ptr<const Artwork> SvgSheet::artwork(const std::string& name) {
    return impl_->artwork(name);
}

}  // namespace engine
