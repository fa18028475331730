#pragma once

#include <memory>
#include <optional>

#include "engine/Geometry.h"

namespace engine {
class Container;
}

namespace tarnkit {

/// Where the screen's safe area lies in stage units, and how far controls may move past the stage's edges into it.
class DisplayInfo {
public:
    static constexpr double DEFAULT_LIMIT = 150;

    /// `stage` is the stage's own rectangle, which the screen shows whole and centred.
    void setup(const engine::Rect& stage, double adjustTopLimit = DEFAULT_LIMIT,
               double adjustBottomLimit = DEFAULT_LIMIT);

    bool isSetUp() const { return safeArea_.has_value(); }
    /// Relative to the stage's top-left corner. Before `setup` it warns and is empty.
    engine::Rect safeArea() const;
    /// How far header controls may move up; negative when the safe area begins inside the stage.
    double adjustTop() const;
    /// How far footer controls may move down; negative when the safe area ends inside the stage.
    double adjustBottom() const;
    /// Screen pixels to a stage unit.
    double screenScale() const { return screenScale_; }

    /// Outlines the stage in yellow and the safe area in fuchsia, over all that `stage` holds. Taps pass through.
    void DEBUG_drawSafeArea(engine::Container& stage);
    /// Takes the outlines away.
    void DEBUG_reset();

private:
    engine::Rect stage_;
    std::optional<engine::Rect> safeArea_;
    double screenScale_ = 0;
    double topLimit_ = DEFAULT_LIMIT;
    double bottomLimit_ = DEFAULT_LIMIT;
    std::weak_ptr<engine::Container> outlines_;
};

}  // namespace tarnkit
