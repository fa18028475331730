#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/Figure.h"

namespace engine {

/// Figures drawn by code. They are hit by their shape, even where their colour is transparent.
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(const Figure& figure) { add(figure); }

    void add(const Figure& figure);
    void clear();

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    std::vector<VisualPtr> figures_;
};

}  // namespace engine
