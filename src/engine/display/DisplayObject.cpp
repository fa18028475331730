/*
 * Works out where an object sits and how it is drawn. matrix places it in its parent, on a carrier
 * if it is mounted, and globalMatrix chains these up to the root. Drawing goes the other way,
 * handing matrix and colour down, with a layer around objects that need one.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>

#include "engine/display/Container.h"

namespace engine {

bool DisplayObject::isShown() const {
    return visible_ && isPresent() && (!parent_ || parent_->isShown());
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

Matrix DisplayObject::matrix() const {
    // The pivot is moved to the origin first, so it lands on the position. With pivot (10, 0),
    // position (100, 50), scale 2 and no rotation, (10, 0) goes to (100, 50) and (15, 0) to (110,
    // 50).
    const Matrix own =
        Matrix::compose(position_, scaleX_, scaleY_, rotation_) * Matrix::translation(-pivot_.x, -pivot_.y);
    const DisplayObject* carrier = mount_ ? mount_->carrier.get() : nullptr;
    if (!carrier) return own;
    const Matrix seat = mount_->joint ? carrier->matrix() * carrier->jointMatrix(*mount_->joint) : carrier->matrix();
    return (mount_->upright ? seat.upright() : seat) * own;
}

bool DisplayObject::isCarried() const {
    // Reads mount_ unchecked, so it may be called only on a mounted object.
    const DisplayObject* carrier = mount_->carrier.get();
    return carrier && carrier->visible_ && carrier->isPresent();
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point stage) const {
    const auto toLocal = globalMatrix().inverted();
    // A matrix flattened by a zero scale has no inverse; the answer is then the origin.
    return toLocal ? toLocal->apply(stage) : Point{};
}

void DisplayObject::setWidth(double width) {
    resize(scaleX_, &Rect::width, width);
}

void DisplayObject::setHeight(double height) {
    resize(scaleY_, &Rect::height, height);
}

void DisplayObject::resize(double& scale, double Rect::*extent, double size) {
    // An unturned object 50 wide set to 100 gets scale 2, or -2 if it was mirrored. A box without
    // extent leaves the scale as it is.
    if (rotation_ == 0) {
        const double natural = localBounds().*extent;
        if (natural > 0) scale = (scale < 0 ? -size : size) / natural;
    } else if (const double current = boundsInParent().*extent; current > 0) {
        // Both axes of a turned object add to its box, so it keeps its proportions.
        scaleX_ *= size / current;
        scaleY_ *= size / current;
    }
}

void DisplayObject::draw(DrawList& list, const DrawState& inherited) const {
    // Written as a negated comparison so that a NaN alpha is not drawn either.
    if (!visible_ || !isPresent() || !(alpha_ > 0)) return;
    const DrawState state{inherited.matrix * matrix(), inherited.color * color_};
    // Alpha goes to the layer and not into the state, so children do not inherit it.
    drawWithEffects(list, state, std::min(alpha_, 1.0), inherited.color);
}

void DisplayObject::drawAlone(DrawList& list, const Matrix& matrix) const {
    drawWithEffects(list, {matrix, {}}, 1, {});
}

void DisplayObject::drawWithEffects(DrawList& list, const DrawState& state, double alpha,
                                    const ColorTransform& haloTint) const {
    if (alpha == 1 && effects_ == Effects{}) return drawContent(list, state);
    BeginLayer layer{alpha, effects_, state.matrix};
    // The halo takes the colour inherited from the ancestors, without this object's own.
    layer.effects.haloColor = haloTint.apply(effects_.haloColor);
    list.emplace_back(std::move(layer));
    drawContent(list, state);
    // Closes the layer opened above; nested layers have been closed by then, so the pairs stay
    // balanced.
    list.emplace_back(EndLayer{});
}

}  // namespace engine
