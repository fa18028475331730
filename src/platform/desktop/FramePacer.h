#pragma once

namespace platform {

/// Tells when the next frame is due. Time that a slow frame lost stays lost: nothing is skipped or caught up.
class FramePacer {
public:
    /// How late a frame may start and still keep the beat. It absorbs the unevenness of waking up.
    static constexpr double TOLERANCE_MS = 4;

    /// True when a frame is due at `nowMs`; the next one is then due a frame later.
    bool startFrame(double nowMs, int frameRate);

    /// Whole milliseconds until the next frame is due; 0 when it is.
    int waitMs(double nowMs) const;

private:
    double dueMs_ = 0;
};

}  // namespace platform
