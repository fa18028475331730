#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// One pass of a sound.
class Channel {
public:
    /// The playhead, in milliseconds from the beginning of the recording.
    virtual double positionMs() const = 0;
    virtual double volume() const = 0;
    /// From 0 to `Audio::MAX_VOLUME`; 1 is the recording's own level.
    virtual void setVolume(double volume) = 0;
    /// A stopped channel reports no completion.
    virtual void stop() = 0;

protected:
    ~Channel() = default;
};

/// A recording that is ready to play, one pass at a time. Destroying it silences it.
class Sound {
public:
    virtual ~Sound() = default;

    /// Plays once from `offsetMs`, in place of a pass that is still running. The channel belongs to the sound and
    /// serves until the next `play`; it is null when the platform refuses.
    ///
    /// `onComplete` is called between ticks, and may come just before the end is heard: a pass started from inside
    /// it joins the last one without a gap.
    virtual Channel* play(double offsetMs, double volume, std::function<void()> onComplete) = 0;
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
