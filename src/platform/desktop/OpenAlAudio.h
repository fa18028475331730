#pragma once

#include <AL/alc.h>

#include "platform/PolledAudio.h"
#include "platform/SoundFolder.h"

namespace platform {

/// Plays through OpenAL. Every sound is streamed, so starting one costs the same whatever its length.
/// One lives at a time.
class OpenAlAudio final : public PolledAudio {
public:
    /// Null when there is no sound device. Unless `verbose`, the sound libraries keep their own messages to
    /// themselves, from now on: a machine without a sound card has them write nine lines.
    static std::unique_ptr<OpenAlAudio> openDefaultDevice(SoundFolder folder, bool verbose);
    /// Takes over an open device, which may be null. `attributes` are those of `alcCreateContext`.
    static std::unique_ptr<OpenAlAudio> open(ALCdevice* device, const int* attributes, SoundFolder folder);
    ~OpenAlAudio() override;

    std::unique_ptr<Sound> load(const std::string& name) override;

private:
    OpenAlAudio(ALCdevice* device, ALCcontext* context, SoundFolder folder);

    ALCdevice* device_;
    ALCcontext* context_;
    SoundFolder folder_;
};

}  // namespace platform
