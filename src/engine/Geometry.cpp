/*
 * Computes rectangle unions and overlaps, and builds, measures and inverts affine transforms. A
 * matrix's columns (a, b) and (c, d) are the images of the unit x and y axes, on which the box and
 * scale calculations rest.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Rect Rect::united(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect overlap{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative width or height here, so an empty overlap is
    // replaced by the zero rectangle.
    return overlap.isEmpty() ? Rect{} : overlap;
}

Matrix Matrix::compose(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // An edge that is mirrored or turned to the negative side takes the corner with it: with a =
    // -2, c = 0 and width 10 the box starts 20 left of the origin and is 20 wide.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

Matrix Matrix::upright() const {
    // The root of the area factor serves as one scale for both axes: 2 by 8 gives 4.
    const double size = std::sqrt(std::abs(a * d - b * c));
    return {size, 0, 0, size, tx, ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Refuses zero, and also subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

}  // namespace engine
