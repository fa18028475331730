/*
 * Turns the frame labels of clips into actions. Whether a cue plays or stops a sound is settled
 * when it is added, not when it fires, so the sound must be registered by then for its name to be
 * recognised.
 */
#include "stage/LabelCues.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "sound/SoundMaster.h"

namespace stage {
namespace {

constexpr std::string_view STOP_PREFIX = "STOP_";
constexpr std::string_view STOP_SUFFIX = "_STOP";

/// The effect that `cue` stops, or "".
std::string_view stoppedBy(std::string_view cue, const sound::MySoundManager& sounds) {
    // The prefix is tested first and without a look at the table: "STOP_SE_A_STOP" stops
    // "SE_A_STOP".
    if (cue.starts_with(STOP_PREFIX)) return cue.substr(STOP_PREFIX.size());
    if (cue.ends_with(STOP_SUFFIX) && !sounds.find(cue)) return cue.substr(0, cue.size() - STOP_SUFFIX.size());
    return {};
}

}  // namespace

LabelCues::LabelCues(sound::SoundMaster& soundMaster) : soundMaster_(soundMaster) {
    for (const char* label : {"SE_CHAR_TAP", "SE_REACTION_HO", "SE_REACTION_SHOGERU", "SE_START_BTN", "SE_BUTTON"}) {
        addSound(label, label);
    }
    // Three labels share one sound, so each of them restarts it.
    for (const char* label : {"SE_KAKUDAI", "SE_KAKUDAI2", "SE_KAKUDAI3"}) {
        addSound(label, "SE_KAKUDAI");
    }
}

// Adding a label again replaces its action, so a stage can override a shared one.
void LabelCues::addSound(const std::string& label, std::string_view cue) {
    if (const auto stopped = stoppedBy(cue, soundMaster_.sm); !stopped.empty()) {
        // The name is copied into the action, because the text behind `cue` may be gone when the
        // label fires.
        add(label, [this, name = std::string(stopped)] { soundMaster_.stopSE(name); });
    } else {
        add(label, [this, name = std::string(cue)] { soundMaster_.playSE(name); });
    }
}

void LabelCues::fire(const std::string& label) const {
    if (const auto cue = cues_.find(label); cue != cues_.end()) {
        cue->second();
    } else if (label.starts_with("SE_") || label.starts_with(STOP_PREFIX)) {
        engine::Runtime::current().reportError(fmt::format("silent beat: the stage does not list the label {}", label));
    }
}

}  // namespace stage
