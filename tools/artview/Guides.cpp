/*
 * Lays helper marks over a picture by adding them to its draw list: outlines of the touch areas, a
 * numbered grid and a cross at the origin. Each mark is a short-lived `Shape` or `TextField` that
 * is drawn into the list at once, so nothing is added to the scene itself.
 */
#include "Guides.h"

#include <cmath>

#include "engine/display/Graphic.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

namespace artview {

namespace {

using namespace engine;

constexpr int GRID_STEP = 100;
constexpr Color TAP_COLOR = Color::rgb(0xE01030);
constexpr Color DROP_COLOR = Color::rgb(0x1050E0);
// The alpha 0x70 of 0xFF is about 44 percent, so the picture shows through the lines.
constexpr Color GRID_COLOR = Color::argb(0x70003070);

void drawLabel(DrawList& list, Point corner, const std::string& text, Color color) {
    TextField({corner.x + 3, corner.y + 2, 400, 24}, {.size = 17, .color = color, .outlineWidth = 2}, text)
        .draw(list, {});
}

void drawLine(DrawList& list, const Rect& line, Color color) {
    Shape({.box = line, .fill = color}).draw(list, {});
}

}  // namespace

// Walks the tree depth first. An area is labelled with the name of the container that holds it,
// and that name also decides the colour: one that starts with "swipe" marks a drop area, others a
// tap area.
void drawAreas(DrawList& list, const Container& root) {
    for (const auto& child : root.children()) {
        // Skips the child together with everything below it.
        if (!child->isPresent()) continue;
        if (const auto* container = dynamic_cast<const Container*>(child.get())) drawAreas(list, *container);
        const auto* graphic = dynamic_cast<const Graphic*>(child.get());
        if (!graphic || !graphic->isArea()) continue;
        const Rect box = graphic->globalBounds();
        const Color color = root.name().starts_with("swipe") ? DROP_COLOR : TAP_COLOR;
        Shape({.box = box, .lineWidth = 3, .lineColor = color}).draw(list, {});
        // Names of drop areas sit at the bottom edge, 24 units up for the label's height, and
        // those of tap areas at the top, so the two stay apart on boxes of equal place and size.
        drawLabel(list, {box.x, color == DROP_COLOR ? box.bottom() - 24 : box.y}, root.name(), color);
    }
}

void drawGrid(DrawList& list, const Rect& view) {
    // Rounds up to a multiple of 100, for negative edges too: -250 gives -200, and 640 gives 700.
    // The first line therefore lies inside the view or on its edge.
    const auto firstLine = [](double edge) { return static_cast<int>(std::ceil(edge / GRID_STEP)) * GRID_STEP; };
    for (int x = firstLine(view.x); x < view.right(); x += GRID_STEP) {
        // Half a unit to the left centres the line, 1 unit wide, on `x`.
        drawLine(list, {x - 0.5, view.y, 1, view.height}, GRID_COLOR);
        // The factor 1.0 makes a double of `x`, because braces do not accept a narrowing `int`.
        drawLabel(list, {1.0 * x, view.y}, std::to_string(x), DROP_COLOR);
    }
    for (int y = firstLine(view.y); y < view.bottom(); y += GRID_STEP) {
        drawLine(list, {view.x, y - 0.5, view.width, 1}, GRID_COLOR);
        drawLabel(list, {view.x, 1.0 * y}, std::to_string(y), DROP_COLOR);
    }
}

void drawOrigin(DrawList& list) {
    drawLine(list, {-7, -0.75, 14, 1.5}, DROP_COLOR);
    drawLine(list, {-0.75, -7, 1.5, 14}, DROP_COLOR);
}

}  // namespace artview
