/*
 * Decodes a recording through libsndfile and hands out stereo floats, whatever the file holds. The
 * constructor refuses what the other methods could not handle, so they rely on a positive length
 * and one or two channels.
 */
#include "platform/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <sndfile.h>

namespace platform {

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    // A file that was cut short does not know its length.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw std::runtime_error("The recording is empty or cut short.");
    if (info.channels > CHANNELS) throw std::runtime_error("The recording is neither mono nor stereo.");
    sampleRate_ = info.samplerate;
    frames_ = info.frames;
    isMono_ = info.channels == 1;
}

std::int64_t SoundFile::toFrames(double ms) const {
    // Rounds to the nearest frame: 10 ms at 44100 Hz is frame 441.
    return std::llround(ms * sampleRate_ / 1000);
}

void SoundFile::seek(std::int64_t frame) {
    sf_seek(file_.get(), std::clamp<std::int64_t>(frame, 0, frames_), SEEK_SET);
}

std::vector<float> SoundFile::read(std::int64_t frames) {
    std::vector<float> samples(frames * CHANNELS);
    const std::int64_t count = sf_readf_float(file_.get(), samples.data(), frames);
    if (isMono_) {
        // Spreads mono in place from the back, so no sample is overwritten before it is read: of
        // three, sample 2 goes to 4 and 5, then 1 to 2 and 3.
        for (std::int64_t i = count - 1; i >= 0; --i) {
            samples[i * CHANNELS] = samples[i * CHANNELS + 1] = samples[i];
        }
    }
    samples.resize(count * CHANNELS);
    return samples;
}

}  // namespace platform
