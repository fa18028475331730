#pragma once

#include <cstdint>

namespace shell {

/// Tells when frames arrive smoothly again after a scene has been built.
class SettleCheck {
public:
    /// This share of the frame rate must be delivered within a window of this many seconds.
    struct Threshold {
        double share = 0;
        double seconds = 0;
    };

    /// A device that is always slow must still get its scene.
    static constexpr int MAX_FAILED_WINDOWS = 5;

    SettleCheck() = default;
    SettleCheck(Threshold threshold, std::int64_t nowMs) : threshold_(threshold), windowStartMs_(nowMs) {}

    void countFrame() { ++frames_; }
    /// Judges the window once it holds enough frames, and starts another if they took too long.
    void evaluate(int fps, std::int64_t nowMs);
    bool hasPassed() const { return passed_; }

private:
    Threshold threshold_;
    std::int64_t windowStartMs_ = 0;
    int frames_ = 0;
    int failedWindows_ = 0;
    bool passed_ = false;
};

}  // namespace shell
