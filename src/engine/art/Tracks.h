#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// The values of a placement's properties on every frame, worked out once when the symbol is read.
class Tracks {
public:
    enum Property {
        X,
        Y,
        SCALE_X,
        SCALE_Y,
        ROTATION,
        ALPHA,
        PIVOT_X,
        PIVOT_Y,
        TINT_AMOUNT,
        TINT_RED,
        TINT_GREEN,
        TINT_BLUE,
        /// The frame on which a placed clip is held; 0 for one that plays by itself.
        FRAME,
        /// Which of the placement's drawings is shown.
        DRAWING,
        PROPERTY_COUNT
    };

    Tracks() { start_[SCALE_X] = start_[SCALE_Y] = start_[ALPHA] = 1; }

    bool isKeyed(Property property) const { return !keyed_[property].empty(); }
    bool hasKeys() const { return hasKeys_; }
    double at(Property property, int frame) const {
        return isKeyed(property) ? keyed_[property][frame - 1] : start_[property];
    }
    /// From the placement's coordinates to its parent's.
    Matrix matrixAt(int frame) const {
        return Matrix::compose({at(X, frame), at(Y, frame)}, at(SCALE_X, frame), at(SCALE_Y, frame),
                               at(ROTATION, frame)) *
               Matrix::translation(-at(PIVOT_X, frame), -at(PIVOT_Y, frame));
    }

private:
    friend class TrackBuilder;

    std::array<double, PROPERTY_COUNT> start_{};
    std::array<std::vector<double>, PROPERTY_COUNT> keyed_;
    bool hasKeys_ = false;
};

}  // namespace engine
