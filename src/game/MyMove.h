#pragma once

#include "engine/Weak.h"
#include "engine/display/DisplayObject.h"

namespace game {

/// Moves one object along a straight line, easing out, until less than a unit remains.
class MyMove {
public:
    /// Starts from where the object is now. Each frame the remaining distance is multiplied by `speed`.
    void moveSet(engine::DisplayObject& object, double endX, double endY, double speed = 0.8);
    /// One frame. The move ends when the object arrives or is destroyed.
    void play_loop();
    bool isMoving() const { return moveMoveFlg_; }
    bool isMoveEnd() const { return !moveMoveFlg_; }
    /// Abandons the move.
    void _remove();

private:
    engine::Weak<engine::DisplayObject> moveMC_;
    bool moveMoveFlg_ = false;
    double moveMoveSpeed_ = 0;
    double moveDis_ = 0;
    double moveDisMax_ = 0;
    engine::Point moveStartPos_;
    engine::Point moveEndPos_;
};

}  // namespace game
