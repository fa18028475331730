#pragma once

#include <algorithm>

namespace sound {

/// A volume that rises from 0 or falls to 0 in even steps, one for each slot of playback.
struct Fade {
    static constexpr int SLOT_MS = 100;

    enum Direction { FADE_OUT, FADE_IN };

    Fade(Direction direction, double fullVolume, int msec)
        : direction(direction), fadeVol(fullVolume), fadeLen(std::max(msec / SLOT_MS, 1)) {}

    bool isOver() const { return fadeCnt >= fadeLen; }
    double volume() const {
        const double risen = isOver() ? fadeVol : fadeVol / fadeLen * fadeCnt;
        return direction == FADE_IN ? risen : fadeVol - risen;
    }

    Direction direction;
    /// The volume at the loud end.
    double fadeVol;
    int fadeLen;
    int fadeCnt = 0;
};

}  // namespace sound
