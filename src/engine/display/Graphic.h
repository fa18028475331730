#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Shows one drawing or figure of the art, and is hit by its shape.
class Graphic final : public DisplayObject {
public:
    /// An area is hit and measured but never drawn.
    explicit Graphic(VisualPtr visual, bool isArea = false) : visual_(std::move(visual)), isArea_(isArea) {}

    void setVisual(VisualPtr visual) { visual_ = std::move(visual); }
    bool isArea() const { return isArea_; }

    Rect measure(const Matrix& transform) const override {
        return visual_ ? transform.apply(visual_->bounds()) : Rect{};
    }
    bool covers(Point local) const override { return visual_ && visual_->covers(local); }
    void drawContent(DrawList& list, const DrawState& state) const override {
        if (visual_ && !isArea_) list.emplace_back(DrawVisual{visual_, state});
    }

private:
    VisualPtr visual_;
    bool isArea_;
};

}  // namespace engine
