/*
 * Notes what passes through `SilentAudio` by overriding two of its hooks, the length of a
 * recording and the admission of a pass. `count` looks at every pass admitted so far, `find` only
 * at those still running.
 */
#include "standin/RecordingAudio.h"

#include <algorithm>

namespace standin {

RecordingAudio::RecordingAudio(const platform::Files& files, const platform::Clock& clock)
    : SilentAudio({files, [this](const std::string& file, const std::string&) { missing.push_back(file); }}, clock) {}

int RecordingAudio::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(played, name, &Playing::name));
}

std::optional<RecordingAudio::Playing> RecordingAudio::find(std::string_view name) const {
    for (const Playing& pass : playing()) {
        if (pass.name == name) return pass;
    }
    return std::nullopt;
}

// With a fixed length the base class is not asked at all.
std::optional<double> RecordingAudio::lengthMs(const std::string& name) {
    return fixedLengthMs ? fixedLengthMs : SilentAudio::lengthMs(name).value_or(MISSING_LENGTH_MS);
}

// A refused pass is left out of `played`, so `count` does not rise for it.
bool RecordingAudio::admit(const Playing& pass) {
    if (!refuses) played.push_back(pass);
    return !refuses;
}

}  // namespace standin
