#pragma once

#include <optional>

#include "game/FadeMng.h"
#include "stage/Types.h"

// Openings and endings as data. Scripts fill them with designated initialisers, which must keep the order below.

namespace stage {

using enum game::FadeMode;

/// The animation that starts a first play. A retry skips it.
struct Opening {
    Clip& clip;
    /// Frames for which the clip stands still before it plays.
    int wait = 0;
    /// Hidden while the opening is on, shown when play begins.
    Clips replaces;
    /// First play only: when the clip is shown, and when it starts to play.
    Action onShow, onPlay;
    /// When play begins, on a retry too.
    Action setDefault;
};

/// A scene that follows an ending behind the stage's fade. Its clip is shown under the full cover.
struct AfterScene {
    Clip& clip;
    /// Frames from the clip's last frame, or from `waitFrom`, to the result.
    int wait = 0;
    /// Whether the music fades out with the scene.
    bool fadeMusic = true;
    /// Starts at `FADE_MODE_ANIMSTART`; "" for none.
    std::string music = "BGM_AFTER";
    /// Sounds that stop under the full cover.
    Names stop;
    game::FadeMode playAt = FADE_MODE_ANIMSTART;
    /// From when the clip's labels are read and its end is looked for.
    game::FadeMode watchAt = FADE_MODE_ANIMSTART;
    /// Starts the wait at this moment, whatever the clip does.
    std::optional<game::FadeMode> waitFrom;
    /// Further clips whose labels are read.
    Clips hear;
    /// Just before the fade starts, and at `FADE_MODE_RETURN`, `FADE_MODE_ANIMSTART` and `FADE_MODE_END`.
    Action onFade, onCovered, onAnimStart, onFadeEnd;
};

struct Ending {
    /// Played at the start.
    std::string sound;
    Clips hide;
    /// Played with their nested clips. The first is watched: its labels are read and its end is looked for.
    Clips play;
    /// Watched instead, when the script starts the clip in some other way.
    Clip* watch = nullptr;
    /// Further clips whose labels are read while they are visible and playing.
    Clips hear;
    /// The label at which the watched clip counts as over; "" for its last frame.
    std::string until;
    /// Frames from then to the result, or to the after-scene's fade.
    int wait = 0;
    std::optional<AfterScene> after;
    /// Sounds that stop when the result is requested.
    Names stop;
    /// Runs when the result is requested.
    Action onResult;
    /// Runs in place of the request, for an ending that goes on in its own way and may `finish()` later.
    Action instead;
};

}  // namespace stage
