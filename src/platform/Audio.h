#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// One run through a recording.
struct Pass {
    double offsetMs = 0;
    double volume = 1;
    /// Called between ticks when the pass has ended, unless it was stopped or replaced.
    std::function<void()> onComplete;
    /// Says that `onComplete` will start another pass. It may then be called just before the end is heard, so that
    /// the two join without a gap.
    bool isFollowed = false;
};

/// A pass while it runs.
class Channel {
public:
    /// The playhead, in milliseconds from the beginning of the recording.
    virtual double positionMs() const = 0;
    virtual double volume() const = 0;
    /// From 0 to `Audio::MAX_VOLUME`; 1 is the recording's own level.
    virtual void setVolume(double volume) = 0;

protected:
    ~Channel() = default;
};

/// A recording that is ready to play, one pass at a time. Destroying it silences it.
class Sound {
public:
    virtual ~Sound() = default;

    /// Replaces a pass that is still running. The channel belongs to the sound and serves until the next `play`; it is
    /// null when the platform refuses.
    virtual Channel* play(Pass pass) = 0;
};

/// Plays the recordings of the sound library. It outlives the sounds it makes.
class Audio {
public:
    static constexpr double MAX_VOLUME = 2.5;

    virtual ~Audio() = default;

    /// Null when the recording is missing or broken, which the platform reports once.
    virtual std::unique_ptr<Sound> load(const std::string& name) = 0;
    /// Stops every channel.
    virtual void stopAll() = 0;

    /// For the host, several times a frame: keeps the sounds going and delivers their completions.
    virtual void poll() = 0;
};

}  // namespace platform
