#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace platform {

/// A recording on disk, decoded piece by piece. Positions count sample frames.
class SoundFile {
public:
    static constexpr int CHANNELS = 2;

    /// Throws `std::runtime_error` with the reason when the file is not a mono or stereo recording.
    explicit SoundFile(const std::filesystem::path& path);

    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    double toMs(std::int64_t frames) const { return static_cast<double>(frames) * 1000 / sampleRate_; }
    std::int64_t toFrames(double ms) const;

    /// A place past the end is the end.
    void seek(std::int64_t frame);
    /// The next frames as left, right, left, right; fewer at the end. Mono comes on both sides.
    std::vector<float> read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
    bool isMono_ = false;
};

}  // namespace platform
