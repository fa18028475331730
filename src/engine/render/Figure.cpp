/*
 * Draws a figure with cairo by tracing one path, filling it and stroking its outline. Normal
 * painting and shape painting share this route and differ only in the colours. A box with square
 * corners and no outline also reports its single colour, and its hits are then decided by its
 * bounds alone.
 */
#include "engine/render/Figure.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

class FigureVisual : public Visual {
public:
    explicit FigureVisual(const Figure& figure) : figure_(figure) {}

    // The stroke is centred on the path, so half of it falls outside the box: a width of 4 adds 2
    // on each side.
    Rect bounds() const override { return figure_.box.inflated(std::max(figure_.lineWidth, 0.0) / 2); }
    void paint(Canvas& canvas) const override { paintWith(canvas.context, figure_.fill, figure_.lineColor); }
    void paintShape(Canvas& canvas) const override { paintWith(canvas.context, Color{}, Color{}); }
    bool covers(Point point) const override { return plainFill() ? bounds().contains(point) : Visual::covers(point); }

    std::optional<Color> plainFill() const override {
        // Round shapes leave the corners of the box uncovered and an outline brings in a second
        // colour, so neither counts as a plain fill.
        if (figure_.ellipse || figure_.cornerRadius > 0 || figure_.lineWidth > 0) return std::nullopt;
        return figure_.fill;
    }

private:
    void paintWith(cairo_t* context, Color fill, Color line) const {
        const SavedState saved(context);
        figure_.ellipse ? traceEllipse(context) : traceRectangle(context);
        setSourceColor(context, fill);
        // Keeps the path for the stroke below; `cairo_fill` would clear it.
        cairo_fill_preserve(context);
        setSourceColor(context, line);
        cairo_set_line_width(context, figure_.lineWidth);
        cairo_stroke(context);
    }

    void traceEllipse(cairo_t* context) const {
        const Rect& box = figure_.box;
        // The scaling that turns a unit circle into the ellipse must end before the stroke, or the
        // line would be stretched with it. The traced path is not part of cairo's saved state and
        // outlives the restore.
        const SavedState saved(context);
        if (!transform(context, Matrix::compose(box.centre(), box.width / 2, box.height / 2, 0))) return;
        cairo_arc(context, 0, 0, 1, 0, 4 * QUARTER_TURN);
        cairo_close_path(context);
    }

    void traceRectangle(cairo_t* context) const {
        const Rect& box = figure_.box;
        // Limited to half the shorter side so that the arcs cannot overlap: a box of 100 by 20
        // with a radius of 30 gets 10.
        const double radius = std::min({figure_.cornerRadius, box.width / 2, box.height / 2});
        if (radius <= 0) return addRectangle(context, box);
        const Rect inner = box.inflated(-radius);
        // The angle grows clockwise from the right, so the centres must run from bottom right over
        // bottom left and top left to top right. `cairo_arc` links each arc to the last by a
        // straight line, which draws the sides.
        double angle = 0;
        for (const Point centre : {Point{inner.right(), inner.bottom()}, Point{inner.x, inner.bottom()},
                                   Point{inner.x, inner.y}, Point{inner.right(), inner.y}}) {
            cairo_arc(context, centre.x, centre.y, radius, angle, angle + QUARTER_TURN);
            angle += QUARTER_TURN;
        }
        cairo_close_path(context);
    }

    Figure figure_;
};

}  // namespace

VisualPtr makeVisual(const Figure& figure) {
    return std::make_shared<FigureVisual>(figure);
}

}  // namespace engine
