/*
 * Remembers the clips it stops through weak references, so that release() can pass over a clip
 * that no longer exists.
 */
#include "stage/ClipPause.h"

namespace stage {

void ClipPause::hold(engine::Clip& clip) {
    // A clip that stands still is not recorded, so release() will not start it.
    if (!clip.isPlaying()) return;
    clip.stop();
    held_.emplace_back(clip);
}

void ClipPause::holdAll(engine::Container& root) {
    if (auto* clip = dynamic_cast<engine::Clip*>(&root)) hold(*clip);
    for (const auto& child : root.children()) {
        if (auto* container = dynamic_cast<engine::Container*>(child.get())) holdAll(*container);
    }
}

void ClipPause::release() {
    for (const auto& clip : held_) {
        if (clip) clip->play();
    }
    held_.clear();
}

}  // namespace stage
