#pragma once

#include <optional>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Matrix compose(Point position, double scaleX, double scaleY, double degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// How much the more stretched of the two axes is stretched.
    double largestScale() const;
    /// The same position and size, neither turned nor mirrored.
    Matrix upright() const;
    /// Nothing when the transform flattens the plane.
    std::optional<Matrix> inverted() const;

    /// `outer * inner` applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace engine
