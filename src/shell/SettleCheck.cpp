/*
 * Judges frames window by window: at 60 fps, a share of 0.8 over 0.5 s asks for 24 frames within
 * 500 ms.
 */
#include "shell/SettleCheck.h"

#include <cmath>

namespace shell {

void SettleCheck::evaluate(int fps, std::int64_t nowMs) {
    if (frames_ < std::trunc(fps * threshold_.seconds) * threshold_.share) return;
    const bool wasSmooth = static_cast<double>(nowMs - windowStartMs_) <= 1000 * threshold_.seconds;
    // The fifth slow window passes as well.
    passed_ = wasSmooth || ++failedWindows_ >= MAX_FAILED_WINDOWS;
    frames_ = 0;
    windowStartMs_ = nowMs;
}

}  // namespace shell
