/*
 * Draws a bitmap, scaled, into a new one.
 */
#include "tarnkit/utility/BitmapUtil.h"

#include <cmath>

namespace tarnkit::BitmapUtil {

std::shared_ptr<engine::BitmapData> resize(const engine::BitmapData& source, double scaleX, double scaleY) {
    // Rounding up keeps a partly covered last row or column: 5 x 3 at 0.5 becomes 3 x 2.
    auto copy = std::make_shared<engine::BitmapData>(static_cast<int>(std::ceil(source.width() * scaleX)),
                                                     static_cast<int>(std::ceil(source.height() * scaleY)));
    copy->draw(source, engine::Matrix::scaling(scaleX, scaleY));
    return copy;
}

}  // namespace tarnkit::BitmapUtil
