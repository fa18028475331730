/*
 * Eases an object along a line by shrinking the distance left and placing the object at the
 * matching fraction.
 */
#include "game/MyMove.h"

#include <cmath>

namespace game {

void MyMove::moveSet(engine::DisplayObject& object, double endX, double endY, double speed) {
    moveMC_ = object;
    moveStartPos_ = object.position();
    moveEndPos_ = {endX, endY};
    moveMoveSpeed_ = speed;
    moveDis_ = moveDisMax_ = std::hypot(endX - object.x(), endY - object.y());
    moveMoveFlg_ = true;
}

void MyMove::play_loop() {
    if (!moveMC_) return _remove();
    moveDis_ *= moveMoveSpeed_;
    // From 640 units at speed 0.6, the 13th frame gets here. A move of no length also ends here,
    // before the division by `moveDisMax_`.
    if (moveDis_ < 1) {
        moveMC_->setPosition(moveEndPos_);
        return _remove();
    }
    const double left = moveDis_ / moveDisMax_;
    moveMC_->setPosition(
        {std::lerp(moveEndPos_.x, moveStartPos_.x, left), std::lerp(moveEndPos_.y, moveStartPos_.y, left)});
}

void MyMove::_remove() {
    moveMC_ = {};
    moveMoveFlg_ = false;
}

}  // namespace game
