/*
 * Voices join the owner's list when constructed and leave it when destroyed, so the owner must
 * outlive them.
 */
#include "platform/PolledAudio.h"

#include <algorithm>

namespace platform {

PolledAudio::Voice::Voice(PolledAudio& owner) : owner_(owner) {
    owner_.voices_.push_back(this);
}

PolledAudio::Voice::~Voice() {
    std::erase(owner_.voices_, this);
}

void PolledAudio::stopAll() {
    // This walks the live list, so stop must not make or destroy a voice.
    for (Voice* voice : voices_) {
        voice->stop();
    }
}

void PolledAudio::poll() {
    // A completion may make and destroy sounds.
    const std::vector<Voice*> snapshot = voices_;
    for (Voice* voice : snapshot) {
        // A voice destroyed earlier in this round has left voices_, and its pointer must not be
        // followed.
        if (std::ranges::find(voices_, voice) != voices_.end()) voice->poll();
    }
}

}  // namespace platform
