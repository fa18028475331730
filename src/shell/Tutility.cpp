/*
 * Small helpers that switch taps for a clip and its children, park objects and copy part of a clip
 * into a bitmap.
 */
#include "shell/Tutility.h"

namespace shell::Tutility {

void toEnabled(engine::Container& clip, bool enabled) {
    clip.setTapEnabled(enabled);
    clip.setChildrenTapEnabled(enabled);
}

void park(engine::DisplayObject& object) {
    constexpr double PARKED_X = 2000;
    object.hide();
    object.setX(PARKED_X);
}

std::shared_ptr<engine::BitmapData> mcToBitmapData(const engine::DisplayObject& clip, double x, double y, double width,
                                                   double height, double scale) {
    auto picture =
        std::make_shared<engine::BitmapData>(static_cast<int>(width * scale), static_cast<int>(height * scale));
    // The shift applies before the scaling: with x = 100 and scale = 2, a point at 110 lands on
    // pixel 20.
    picture->draw(clip, engine::Matrix::scaling(scale, scale) * engine::Matrix::translation(-x, -y));
    return picture;
}

}  // namespace shell::Tutility
