#pragma once

#include <string_view>

#include "platform/SilentAudio.h"

namespace standin {

/// Silent audio that notes what it is asked to play. Names are those of recordings, not of the sound table's rows.
/// A recording that is missing or broken is noted, and then plays like any other for `MISSING_LENGTH_MS`.
class RecordingAudio final : public platform::SilentAudio {
public:
    static constexpr double MISSING_LENGTH_MS = 1000;

    RecordingAudio(const platform::Files& files, const platform::Clock& clock);

    /// How many passes of the recording have been started.
    int count(std::string_view name) const;
    /// The running pass of the recording, if there is one.
    std::optional<Playing> find(std::string_view name) const;
    bool isPlaying(std::string_view name) const { return find(name).has_value(); }

    std::vector<Playing> played;          ///< Every pass, as it started.
    std::vector<std::string> missing;     ///< The files that could not be played.
    std::optional<double> fixedLengthMs;  ///< If set, the length of every recording that is loaded from then on.
    bool refuses = false;                 ///< Gives no channel.

private:
    std::optional<double> lengthMs(const std::string& name) override;
    bool admit(const Playing& pass) override;
};

}  // namespace standin
