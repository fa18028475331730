#pragma once

#include <map>
#include <string_view>

#include "stage/Types.h"

namespace sound {
class SoundMaster;
}

namespace stage {

/// What the frame labels of a stage's clips set off. It starts with the sound labels that all stages share.
class LabelCues {
public:
    explicit LabelCues(sound::SoundMaster& soundMaster);

    /// `label` acts as `cue` says: "SE_X" plays that sound, "STOP_SE_X" and "SE_X_STOP" stop it.
    /// An effect whose own name ends in "_STOP" is played.
    void addSound(const std::string& label, std::string_view cue);
    void add(const std::string& label, Action action) { cues_[label] = std::move(action); }

    /// A label with no cue does nothing; if it looks like a sound label, that is reported as a fault of the art.
    void fire(const std::string& label) const;

private:
    sound::SoundMaster& soundMaster_;
    std::map<std::string, Action> cues_;
};

}  // namespace stage
