#pragma once

#include <vector>

#include "platform/Audio.h"

namespace platform {

/// What the audio backends share: the list of living sounds, which are polled and stopped together.
class PolledAudio : public Audio {
public:
    /// A sound that is its own channel.
    class Voice : public Sound, public Channel {
    public:
        explicit Voice(PolledAudio& owner);
        ~Voice() override;
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;

        virtual void poll() = 0;
        virtual void stop() = 0;

    private:
        PolledAudio& owner_;
    };

    void stopAll() override;
    void poll() override;

protected:
    /// Oldest first.
    const std::vector<Voice*>& voices() const { return voices_; }

private:
    std::vector<Voice*> voices_;
};

}  // namespace platform
