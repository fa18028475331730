#pragma once

#include <deque>

#include "platform/PolledAudio.h"
#include "platform/SoundFile.h"

namespace platform {

/// A recording that is decoded a little ahead of its playhead into the queue of one OpenAL source. A pass that
/// follows another goes on in the same queue, which is what makes a loop seamless.
class OpenAlStream final : public PolledAudio::Voice {
public:
    OpenAlStream(PolledAudio& owner, SoundFile file);
    ~OpenAlStream() override;

    Channel* play(Pass pass) override;
    void poll() override;
    void stop() override;

    double positionMs() const override;
    double volume() const override { return pass_.volume; }
    void setVolume(double volume) override;

private:
    enum class State {
        IDLE,
        DECODING,
        DRAINING,  ///< All of the pass is in the queue.
        JOINING,   ///< The pass has been reported complete, and its end is still to be heard.
    };

    struct Chunk {
        unsigned buffer;
        std::int64_t frames;
    };

    bool makeSource();
    bool isSourcePlaying() const;
    void dropPlayedChunks();
    void decodeAhead();
    std::int64_t playedFrames() const;
    double queuedMs() const { return file_.toMs(queuedFrames_ - playedFrames()); }

    SoundFile file_;
    unsigned source_ = 0;
    std::deque<Chunk> queue_;
    State state_ = State::IDLE;
    Pass pass_;

    // Counted over all that has ever been queued.
    std::int64_t queuedFrames_ = 0;
    std::int64_t droppedFrames_ = 0;
    std::int64_t passStartFrame_ = 0;
};

}  // namespace platform
