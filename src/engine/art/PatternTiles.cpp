/*
 * Replaces pattern fills in an SVG document with real copies of the pattern's shapes, clipped to
 * the outline of the filled shape. `Tiler` first indexes the patterns, ids and filled elements of
 * the whole document, then expands the filled ones one by one, reading a pattern into a `Tile`
 * when a shape first needs it. What cannot be reproduced this way keeps its pattern. For that
 * reason `expand` makes all its checks before its first change to the document.
 */
#include "engine/art/PatternTiles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/Geometry.h"
#include "engine/art/PathData.h"

namespace engine {

namespace {

/// More copies than this are left to the pattern.
constexpr int MAX_TILES = 4000;
/// And so are tiles this far from the pattern's first.
constexpr double MAX_TILE_INDEX = 1e6;

/// The properties that a shape inherits, and their values where nothing sets them.
constexpr std::pair<const char*, const char*> INHERITED[]{
    {"fill", "black"},          {"fill-opacity", "1"},        {"fill-rule", "nonzero"},   {"stroke", "none"},
    {"stroke-width", "1"},      {"stroke-opacity", "1"},      {"stroke-linecap", "butt"}, {"stroke-linejoin", "miter"},
    {"stroke-miterlimit", "4"}, {"stroke-dasharray", "none"}, {"stroke-dashoffset", "0"},
};

using Path = PathData;

// `otherwise` stands in for a missing attribute only.
double attributeOf(pugi::xml_node node, const char* name, double otherwise = 0) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? attribute.as_double(otherwise) : otherwise;
}

// fmt writes the shortest text that reads back as the same double, so coordinates lose nothing on
// their way through path data.
std::string format(double value) {
    return fmt::format("{}", value);
}

/// The outline of a plain shape as path data, or null for anything else. Data that cannot be read leaves the pattern
/// to librsvg; the check refuses it where the drawing that shows it is cut out.
std::optional<Path> pathOf(pugi::xml_node shape) {
    const std::string_view tag = shape.name();
    const auto read = [](const std::string& data) -> std::optional<Path> {
        try {
            Path path = readPathData(data);
            // An empty path counts as no outline, so a path that is returned has at least its
            // first move.
            if (path.empty()) return std::nullopt;
            return path;
        } catch (const PathDataError&) {
            return std::nullopt;
        }
    };
    if (tag == "path") return read(shape.attribute("d").value());
    if (tag == "rect") {
        const double x = attributeOf(shape, "x");
        const double y = attributeOf(shape, "y");
        const double width = attributeOf(shape, "width");
        const double height = attributeOf(shape, "height");
        // A radius that is missing takes the value of the other one, and both are 0 if neither is
        // given.
        double rx = attributeOf(shape, "rx", attributeOf(shape, "ry"));
        double ry = attributeOf(shape, "ry", rx);
        // Limited only after the fallback above: with rx 20 alone on a shape 30 wide and 60 high,
        // rx becomes 15 while ry stays 20.
        rx = std::min(rx, width / 2);
        ry = std::min(ry, height / 2);
        // Written as a negation so that NaN is refused too.
        if (!(width > 0 && height > 0)) return std::nullopt;
        if (rx <= 0 || ry <= 0) return read(fmt::format("M{} {}H{}V{}H{}Z", x, y, x + width, y + height, x));
        // Clockwise from the right end of the top left corner, with a quarter arc at each corner.
        return read(
            fmt::format("M{0} {1}H{2}A{4} {5} 0 0 1 {3} {6}V{7}A{4} {5} 0 0 1 {2} {8}H{0}"
                        "A{4} {5} 0 0 1 {9} {7}V{6}A{4} {5} 0 0 1 {0} {1}Z",
                        x + rx, y, x + width - rx, x + width, rx, ry, y + ry, y + height - ry, y + height, x));
    }
    if (tag == "circle" || tag == "ellipse") {
        const double cx = attributeOf(shape, "cx");
        const double cy = attributeOf(shape, "cy");
        const double rx = tag == "circle" ? attributeOf(shape, "r") : attributeOf(shape, "rx");
        const double ry = tag == "circle" ? rx : attributeOf(shape, "ry");
        if (!(rx > 0 && ry > 0)) return std::nullopt;
        // Two half turns, from the leftmost point to the rightmost and back, because an arc that
        // ends where it starts draws nothing.
        return read(fmt::format("M{0} {1}A{2} {3} 0 1 0 {4} {1}A{2} {3} 0 1 0 {0} {1}Z", cx - rx, cy, rx, ry, cx + rx));
    }
    if (tag == "line") {
        return read(fmt::format("M{} {}L{} {}", attributeOf(shape, "x1"), attributeOf(shape, "y1"),
                                attributeOf(shape, "x2"), attributeOf(shape, "y2")));
    }
    return std::nullopt;
}

/// Every point that the path passes or bends towards, which holds it all.
Rect boundsOf(const Path& path) {
    // Starting from infinities lets the first point set all four sides.
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    const auto add = [&](double x, double y, double reach) {
        left = std::min(left, x - reach);
        right = std::max(right, x + reach);
        top = std::min(top, y - reach);
        bottom = std::max(bottom, y + reach);
    };
    Point current;
    for (const PathCommand& command : path) {
        const std::vector<double>& values = command.arguments;
        // H and V give one coordinate, and the other comes from the point before.
        if (command.letter == 'H') {
            current.x = values[0];
        } else if (command.letter == 'V') {
            current.y = values[0];
        } else if (command.letter == 'A') {
            // The arc's rotation can turn either radius towards either axis, so the larger one is
            // used for both. The box may come out wider than the shape: a circle of radius 5
            // around 5,5 spans -5 to 15 across.
            const double reach = std::max(std::abs(values[0]), std::abs(values[1]));
            add(current.x, current.y, reach);
            current = {values[5], values[6]};
            add(current.x, current.y, reach);
            continue;
        } else if (!values.empty()) {
            // Control points are added along with end points, since a curve bends towards them
            // without being drawn through them.
            for (std::size_t i = 0; i + 1 < values.size(); i += 2)
                add(values[i], values[i + 1], 0);
            current = {values[values.size() - 2], values.back()};
        }
        add(current.x, current.y, 0);
    }
    return {left, top, right - left, bottom - top};
}

// Adds to `data` instead of replacing it, so that many copies can share one path. Shifting works
// only because the commands are absolute; the radii, rotation and flags of an arc have no axis and
// stay as they are.
void appendMoved(std::string& data, const Path& path, Point offset) {
    for (const PathCommand& command : path) {
        data += command.letter;
        for (std::size_t index = 0; index < command.arguments.size(); ++index) {
            const PathAxis axis = pathAxisOf(command.letter, static_cast<int>(index));
            const double shift = axis == PathAxis::X ? offset.x : axis == PathAxis::Y ? offset.y : 0;
            if (index > 0) data += ' ';
            data += format(command.arguments[index] + shift);
        }
    }
}

// One cell of a pattern, read once and then stamped out for each shape that uses it. The shapes
// are in painting order, with groups dissolved.
struct Tile {
    Rect cell;
    /// Each shape with the properties that it has in the pattern.
    struct Shape {
        Path path;
        std::vector<std::pair<std::string, std::string>> attributes;
    };
    std::vector<Shape> shapes;
};

// Whether a group can be dissolved without changing the picture. Inherited properties are looked
// up later through the parents, but a transform, class or opacity on the group would be lost.
bool isPlainGroup(pugi::xml_node group) {
    for (const auto attribute : group.attributes()) {
        const std::string_view name = attribute.name();
        const bool inherited = std::ranges::any_of(INHERITED, [&](const auto& entry) { return name == entry.first; });
        if (!inherited && name != "id") return false;
    }
    return true;
}

/// The value that `node` inherits, from the pattern's side of the document.
const char* inheritedValue(pugi::xml_node node, const char* name, const char* otherwise) {
    // The nearest setting wins, beginning with the node itself and going up past the pattern to
    // the root. The document node above the root is no element and ends the walk.
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        if (const auto attribute = node.attribute(name)) return attribute.value();
    }
    return otherwise;
}

// False as soon as something cannot be copied. `tile` may then hold some of the shapes and must be
// thrown away, as `tileOf` does.
bool collectShapes(pugi::xml_node parent, Tile& tile) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "g") {
            if (!isPlainGroup(child) || !collectShapes(child, tile)) return false;
            continue;
        }
        std::optional<Path> path = pathOf(child);
        if (!path) return false;
        Tile::Shape shape{std::move(*path), {}};
        for (const auto attribute : child.attributes()) {
            const std::string_view name = attribute.name();
            // Both could change the shape in ways that its outline and the copied properties do
            // not carry.
            if (name == "transform" || name == "style") return false;
            // These are not inherited, so they count only where the shape itself has them.
            // Attributes such as the id are left behind.
            if (name == "class" || name == "opacity") shape.attributes.emplace_back(name, attribute.value());
        }
        // Each property is written out even at its initial value, because the copies end up under
        // a different parent and would otherwise inherit from there.
        for (const auto& [name, initial] : INHERITED)
            shape.attributes.emplace_back(name, inheritedValue(child, name, initial));
        tile.shapes.push_back(std::move(shape));
    }
    return true;
}

std::optional<Tile> tileOf(pugi::xml_node pattern) {
    // These would bring in another coordinate system or the contents of another pattern.
    for (const char* unsupported : {"patternTransform", "viewBox", "href", "xlink:href", "patternContentUnits"}) {
        if (pattern.attribute(unsupported)) return std::nullopt;
    }
    // A missing attribute is refused as well, since SVG then measures the cell by the box of the
    // filled shape.
    if (std::string_view(pattern.attribute("patternUnits").value()) != "userSpaceOnUse") return std::nullopt;
    Tile tile{{attributeOf(pattern, "x"), attributeOf(pattern, "y"), attributeOf(pattern, "width"),
               attributeOf(pattern, "height")},
              {}};
    // `expand` divides by the cell's size, so it must be above zero.
    if (!(tile.cell.width > 0 && tile.cell.height > 0) || !collectShapes(pattern, tile)) return std::nullopt;
    return tile;
}

/// The id in fill="url(#id)", or "".
std::string_view patternIdIn(std::string_view fill) {
    constexpr std::string_view URL = "url(#";
    // "url(#dots)" gives "dots". A fallback colour after the parenthesis makes the text end
    // differently, so such a fill is not taken for a pattern. The result is a view into `fill`.
    if (!fill.starts_with(URL) || !fill.ends_with(')')) return "";
    return fill.substr(URL.size(), fill.size() - URL.size() - 1);
}

class Tiler {
public:
    explicit Tiler(pugi::xml_document& document) : root_(document.document_element()) {
        // The callback answers false throughout, which makes `find_node` visit the whole tree.
        root_.find_node([&](pugi::xml_node node) {
            if (std::string_view(node.name()) == "pattern") patterns_[node.attribute("id").value()] = node;
            if (const auto id = node.attribute("id")) ids_.emplace(id.value(), node);
            if (!patternIdIn(node.attribute("fill").value()).empty()) filled_.push_back(node);
            return false;
        });
    }

    void run() {
        // The list was complete before the first change, so copies inserted by `expand` are not
        // expanded themselves.
        for (const pugi::xml_node shape : filled_)
            expand(shape);
    }

private:
    const Tile* tileFor(std::string_view id) {
        const auto pattern = patterns_.find(std::string(id));
        if (pattern == patterns_.end()) return nullptr;
        // The pointer handed out stays valid while other patterns are added, because a map does
        // not move its elements.
        auto& tile = tiles_[pattern->first];
        if (!tile) tile = tileOf(pattern->second);
        return tile ? &*tile : nullptr;
    }

    void expand(pugi::xml_node shape) {
        // A class could give the shape a fill of its own.
        for (const char* unsupported :
             {"style", "class", "fill-opacity", "opacity", "fill-rule", "clip-path", "mask", "filter"}) {
            if (shape.attribute(unsupported)) return;
        }
        const std::string_view patternId = patternIdIn(shape.attribute("fill").value());
        const Tile* tile = tileFor(patternId);
        // For a `<use>` this is the element it refers to, while `shape` remains the `<use>`
        // itself.
        const pugi::xml_node drawn = outlineOf(shape);
        const std::optional<Path> outline = drawn ? pathOf(drawn) : std::nullopt;
        if (!tile || !outline) return;
        const Rect box = boundsOf(*outline);
        const Rect& cell = tile->cell;
        // A tile on each side more, for shapes that reach out of theirs. Counted without a cast first, since a shape
        // far out, huge or endless has more tiles than an int holds; so does a tile that is all but empty.
        const double left = std::floor((box.x - cell.x) / cell.width) - 1;
        // With a cell 10 high at 0 and a box from 12 to 27, `top` is 0 and `down` is 4. Rows 0 to
        // 3 are drawn, although the box touches only rows 1 and 2.
        const double top = std::floor((box.y - cell.y) / cell.height) - 1;
        const double across = std::ceil((box.x + box.width - cell.x) / cell.width) + 1 - left;
        const double down = std::ceil((box.y + box.height - cell.y) / cell.height) + 1 - top;
        const bool isCountable = std::abs(left) < MAX_TILE_INDEX && std::abs(top) < MAX_TILE_INDEX;
        // NaN fails both comparisons and ends here. `across` and `down` are each at least 2, so a
        // product within the limit keeps both small enough for the casts below.
        if (!isCountable || !(across * down <= MAX_TILES)) return;
        const int firstColumn = static_cast<int>(left);
        const int firstRow = static_cast<int>(top);
        const int columns = static_cast<int>(across);
        const int rows = static_cast<int>(down);

        // The counter gives two shapes with the same pattern clips of their own, such as
        // "dots__tiles1" and "dots__tiles2". `patternId` looks into the shape's fill attribute, so
        // this text has to be built before the fill is changed.
        const std::string id = fmt::format("{}__tiles{}", patternId, ++clips_);
        pugi::xml_node clip = defs().append_child("clipPath");
        clip.append_attribute("id") = id.c_str();
        // The copy must not repeat an id. Its transform goes too, because the clip is used inside
        // the group that takes it over, where it would apply twice.
        pugi::xml_node outlineCopy = clip.append_copy(drawn);
        for (const char* paint : {"fill", "stroke", "transform", "id"})
            outlineCopy.remove_attribute(paint);

        // Standing where the shape stood keeps the painting order among its siblings.
        pugi::xml_node group = shape.parent().insert_child_before("g", shape);
        if (const auto transform = shape.attribute("transform"))
            group.append_attribute("transform") = transform.value();
        // The clip sits on an inner group, so that it cuts the tiles but not the shape's stroke,
        // half of which lies outside the outline.
        pugi::xml_node tiles = group.append_child("g");
        tiles.append_attribute("clip-path") = fmt::format("url(#{})", id).c_str();
        // All copies of one shape go into a single path, so a pattern adds as many elements as it
        // has shapes, however many tiles there are.
        for (const Tile::Shape& each : tile->shapes) {
            std::string data;
            for (int row = firstRow; row < firstRow + rows; ++row) {
                for (int column = firstColumn; column < firstColumn + columns; ++column)
                    appendMoved(data, each.path, {cell.x + column * cell.width, cell.y + row * cell.height});
            }
            pugi::xml_node copies = tiles.append_child("path");
            copies.append_attribute("d") = data.c_str();
            for (const auto& [name, value] : each.attributes)
                copies.append_attribute(name.c_str()) = value.c_str();
        }
        // The stroke is painted over the fill, as before.
        shape.remove_attribute("transform");
        // Only the stroke is left to draw. A `<use>` passes this on to its element, which
        // `outlineOf` made sure has no fill of its own.
        shape.attribute("fill").set_value("none");
        group.append_move(shape);
    }

    /// The shape itself, or the one that a `<use>` shows with the use's fill; null where the pattern may not apply.
    pugi::xml_node outlineOf(pugi::xml_node shape) const {
        if (std::string_view(shape.name()) != "use") return shape;
        // An offset would move what is drawn away from the outline that is used as the clip.
        if (shape.attribute("x") || shape.attribute("y")) return {};
        std::string_view reference =
            shape.attribute("href") ? shape.attribute("href").value() : shape.attribute("xlink:href").value();
        // Only an element of this same document can be looked up.
        if (!reference.starts_with('#')) return {};
        const auto found = ids_.find(std::string(reference.substr(1)));
        if (found == ids_.end()) return {};
        // Its own fill or transform would go before the use's.
        for (const char* own : {"fill", "transform", "style", "class", "fill-opacity", "opacity", "fill-rule",
                                "clip-path", "mask", "filter"}) {
            if (found->second.attribute(own)) return {};
        }
        // It may be a group or something else without an outline, which `pathOf` then turns down.
        return found->second;
    }

    pugi::xml_node defs() {
        // Made at the first clip, so a document in which nothing is expanded gets no extra
        // element.
        if (!defs_) defs_ = root_.prepend_child("defs");
        return defs_;
    }

    pugi::xml_node root_;
    pugi::xml_node defs_;
    std::map<std::string, pugi::xml_node> patterns_;
    std::map<std::string, pugi::xml_node> ids_;
    std::map<std::string, std::optional<Tile>> tiles_;
    std::vector<pugi::xml_node> filled_;
    int clips_ = 0;
};

}  // namespace

void tilePatterns(pugi::xml_document& document) {
    Tiler(document).run();
}

}  // namespace engine
