/*
 * Turns figures into visuals and measures, hits and draws them in the order they were added.
 */
#include "engine/display/Shape.h"

#include <algorithm>

namespace engine {

void Shape::add(const Figure& figure) {
    figures_.push_back(makeVisual(figure));
}

void Shape::clear() {
    figures_.clear();
}

Rect Shape::measure(const Matrix& transform) const {
    // Without figures this default box is the result. Each figure is transformed before the union,
    // which keeps the box tight under rotation.
    Rect box;
    for (const auto& figure : figures_) {
        box = box.united(transform.apply(figure->bounds()));
    }
    return box;
}

bool Shape::covers(Point local) const {
    return std::ranges::any_of(figures_, [&](const VisualPtr& figure) { return figure->covers(local); });
}

void Shape::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& figure : figures_) {
        list.emplace_back(DrawVisual{figure, state});
    }
}

}  // namespace engine
