/*
 * Keeps the time at which the next frame may start and measures waits against it.
 */
#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool FramePacer::startFrame(double nowMs, int frameRate) {
    if (nowMs < dueMs_) return false;
    // If 100 is due at rate 50, a start at 102 makes 120 due, on the beat; a start at 110 makes
    // 126 due. The rate must be above 0.
    dueMs_ = std::max(dueMs_, nowMs - TOLERANCE_MS) + 1000.0 / frameRate;
    return true;
}

int FramePacer::waitMs(double nowMs) const {
    // Rounded up, so a full wait does not end before the frame is due.
    return static_cast<int>(std::ceil(std::max(0.0, dueMs_ - nowMs)));
}

}  // namespace platform
