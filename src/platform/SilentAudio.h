#pragma once

#include <map>

#include "platform/PolledAudio.h"
#include "platform/SoundFolder.h"

namespace platform {

class Clock;

/// Plays to nobody. Playheads follow the clock and passes take as long as their recordings, so fades and repeats go
/// as they would with a sound device.
class SilentAudio : public PolledAudio {
public:
    /// A pass at one moment.
    struct Playing {
        std::string name;
        double positionMs = 0;
        double volume = 0;
    };

    SilentAudio(SoundFolder folder, const Clock& clock) : folder_(std::move(folder)), clock_(clock) {}

    std::unique_ptr<Sound> load(const std::string& name) override;

    /// The passes that are running.
    std::vector<Playing> playing() const;

protected:
    /// The length of a recording; nothing when it cannot be played.
    virtual std::optional<double> lengthMs(const std::string& name);
    /// Is told of every pass before it starts, and may refuse it.
    virtual bool admit(const Playing&) { return true; }

private:
    class SilentVoice;

    SoundFolder folder_;
    const Clock& clock_;
    std::map<std::string, double> lengths_;
};

}  // namespace platform
