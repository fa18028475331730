/*
 * Passes measuring, hit tests and drawing on to the shared BitmapData, asking for its current
 * visual at each draw.
 */
#include "engine/display/Bitmap.h"

namespace engine {

Rect Bitmap::measure(const Matrix& transform) const {
    return data_ ? transform.apply(data_->rect()) : Rect{};
}

bool Bitmap::covers(Point local) const {
    return data_ && data_->rect().contains(local);
}

void Bitmap::drawContent(DrawList& list, const DrawState& state) const {
    if (data_) list.emplace_back(DrawVisual{data_->visual(), state});
}

}  // namespace engine
