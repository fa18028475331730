/*
 * Opens an OpenAL device with a context, makes that context current for as long as the object
 * lives, and hands out streams that play from a sound folder.
 */
#include "platform/desktop/OpenAlAudio.h"

#include <cstdlib>

#include <alsa/asoundlib.h>

#include "platform/desktop/OpenAlStream.h"

namespace platform {

namespace {

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::openDefaultDevice(SoundFolder folder, bool verbose) {
    if (!verbose) {
        // OpenAL reads its level once, at its first call; one that the player has set stays.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // ALSA keeps one handler for the whole process, so this silences it for other users of the
        // library too.
        snd_lib_error_set_handler(ignoreAlsaMessage);
    }
    return open(alcOpenDevice(nullptr), nullptr, std::move(folder));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(ALCdevice* device, const int* attributes, SoundFolder folder) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // The device was taken over, so a failure has to close it here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context, std::move(folder)));
}

OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context, SoundFolder folder)
    : device_(device), context_(context), folder_(std::move(folder)) {
    alcMakeContextCurrent(context_);
}

OpenAlAudio::~OpenAlAudio() {
    // The order matters: a context must not be current when it is destroyed, and a device does not
    // close while it still has one.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<Sound> OpenAlAudio::load(const std::string& name) {
    auto file = folder_.open(name);
    // Null when the folder yields no file of that name.
    return file ? std::make_unique<OpenAlStream>(*this, std::move(*file)) : nullptr;
}

}  // namespace platform
