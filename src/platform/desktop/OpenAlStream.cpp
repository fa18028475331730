#include "platform/desktop/OpenAlStream.h"

#include <algorithm>
#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

namespace platform {

namespace {

constexpr double CHUNK_MS = 100;
/// Enough to play on while a scene is being built.
constexpr double DECODE_AHEAD_MS = 1000;
/// How long before its end a pass asks for the next one: several slow frames.
constexpr double JOIN_LEAD_MS = 200;

ALint sourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

OpenAlStream::OpenAlStream(PolledAudio& owner, SoundFile file) : Voice(owner), file_(std::move(file)) {}

OpenAlStream::~OpenAlStream() {
    stop();
    if (source_) alDeleteSources(1, &source_);
}

Channel* OpenAlStream::play(Pass pass) {
    if (!source_ && !makeSource()) return nullptr;
    if (state_ != State::JOINING) stop();
    pass_ = std::move(pass);
    passStartFrame_ = queuedFrames_;
    setVolume(pass_.volume);
    file_.seek(file_.toFrames(pass_.offsetMs));
    state_ = State::DECODING;
    decodeAhead();
    return this;
}

void OpenAlStream::poll() {
    if (state_ == State::DECODING) decodeAhead();
    if (state_ != State::DRAINING || queuedMs() > (pass_.isFollowed ? JOIN_LEAD_MS : 0)) return;
    state_ = pass_.isFollowed ? State::JOINING : State::IDLE;
    if (const auto complete = std::exchange(pass_.onComplete, nullptr)) complete();
}

void OpenAlStream::stop() {
    state_ = State::IDLE;
    if (queue_.empty()) return;
    alSourceStop(source_);
    dropPlayedChunks();
}

double OpenAlStream::positionMs() const {
    return pass_.offsetMs + file_.toMs(std::max<std::int64_t>(playedFrames() - passStartFrame_, 0));
}

void OpenAlStream::setVolume(double volume) {
    pass_.volume = volume;
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(volume));
}

bool OpenAlStream::makeSource() {
    alGenSources(1, &source_);
    if (!source_) return false;
    alSourcef(source_, AL_MAX_GAIN, static_cast<ALfloat>(Audio::MAX_VOLUME));
    // Left goes to the left speaker and right to the right, at the recording's own level.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return true;
}

bool OpenAlStream::isSourcePlaying() const {
    return sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
}

void OpenAlStream::dropPlayedChunks() {
    for (int played = sourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        Chunk& chunk = queue_.front();
        alSourceUnqueueBuffers(source_, 1, &chunk.buffer);
        alDeleteBuffers(1, &chunk.buffer);
        droppedFrames_ += chunk.frames;
        queue_.pop_front();
    }
}

void OpenAlStream::decodeAhead() {
    dropPlayedChunks();
    while (file_.toMs(queuedFrames_ - droppedFrames_) < DECODE_AHEAD_MS) {
        const std::vector<float> samples = file_.read(file_.toFrames(CHUNK_MS));
        if (samples.empty()) {
            state_ = State::DRAINING;
            break;
        }
        Chunk chunk{.frames = std::ssize(samples) / SoundFile::CHANNELS};
        alGenBuffers(1, &chunk.buffer);
        alBufferData(chunk.buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), file_.sampleRate());
        alSourceQueueBuffers(source_, 1, &chunk.buffer);
        queuedFrames_ += chunk.frames;
        queue_.push_back(chunk);
    }
    // This starts a pass, and also picks one up that ran dry during a long stall.
    if (!queue_.empty() && !isSourcePlaying()) alSourcePlay(source_);
}

std::int64_t OpenAlStream::playedFrames() const {
    // The offset falls back to 0 when the source runs out, so it is read before the state that vouches for it.
    const ALint offset = sourceValue(source_, AL_SAMPLE_OFFSET);
    return isSourcePlaying() ? droppedFrames_ + offset : queuedFrames_;
}

}  // namespace platform
