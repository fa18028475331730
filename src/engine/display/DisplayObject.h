#pragma once

#include <memory>
#include <string>

#include "engine/Weak.h"
#include "engine/render/DrawList.h"

namespace engine {

class Container;

/// A node of the display tree. Position, scale and alpha are unclamped; rotation is in degrees, clockwise.
class DisplayObject : public Watchable, public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    const ColorTransform& colorTransform() const { return color_; }
    const Effects& effects() const { return effects_; }

    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }
    void setRotation(double degrees) { rotation_ = degrees; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    void setColorTransform(const ColorTransform& color) { color_ = color; }
    void setEffects(Effects effects) { effects_ = std::move(effects); }

    /// False while the parent's playhead is outside this placement's frames: not drawn, hit, measured or ticked.
    /// What rides on a sibling is gone, too, while that sibling is not to be seen.
    bool isPresent() const { return present_ && (!mount_ || isCarried()); }
    /// Whether this object and all its ancestors are visible and present.
    bool isShown() const;

    Container* parent() const { return parent_; }
    void removeFromParent();

    /// From this object's coordinates to its parent's.
    Matrix matrix() const;
    /// From this object's coordinates to the stage's.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point stage) const;

    /// The axis-aligned box around the content, hidden children included, after `transform`.
    virtual Rect measure(const Matrix& transform) const = 0;
    Rect localBounds() const { return measure({}); }
    Rect boundsInParent() const { return measure(matrix()); }
    Rect globalBounds() const { return measure(globalMatrix()); }
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    /// Scales the object to this size in its parent.
    void setWidth(double width);
    void setHeight(double height);

    /// The drop test: a stage point against the box, whatever the visibility and the tap switches.
    bool hitTestPoint(Point stage) const { return globalBounds().contains(stage); }
    /// Whether the object's own content, not counting children, is under a point in its own coordinates.
    virtual bool covers(Point local) const = 0;

    /// Appends the object as its parent shows it.
    void draw(DrawList& list, const DrawState& inherited) const;
    /// Appends the content and its effects under `matrix`, whatever its own transform, colour, alpha and visibility.
    void drawAlone(DrawList& list, const Matrix& matrix) const;
    /// Appends the content alone: the object's own transform, colour, alpha and visibility are left out.
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;

private:
    friend class Container;
    friend class PlacedChild;

    /// The sibling that this object rides on.
    struct Mount {
        Weak<const DisplayObject> carrier;
        std::optional<int> joint;
        bool upright = false;
    };

    /// From the coordinates of one of this object's moving parts to its own.
    virtual Matrix jointMatrix(int /*joint*/) const { return {}; }
    bool isCarried() const;

    void resize(double& scale, double Rect::*extent, double size);
    void drawWithEffects(DrawList& list, const DrawState& state, double alpha, const ColorTransform& haloTint) const;

    std::string name_;
    Container* parent_ = nullptr;
    Point position_;
    /// The point of the content that lies on `position_`.
    Point pivot_;
    std::unique_ptr<const Mount> mount_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    ColorTransform color_;
    Effects effects_;
    bool visible_ = true;
    bool present_ = true;
};

}  // namespace engine
