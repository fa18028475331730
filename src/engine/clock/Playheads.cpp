/*
 * Keeps a list of registered clips and steps them one frame at a time. Each clip stores its own
 * slot number, so removal needs no search and just leaves a null, which the next tick squeezes
 * out. A tick moves every running clip before the first action runs, so actions see all of those
 * clips on their new frames.
 */
#include "engine/clock/Playheads.h"

#include <algorithm>

#include "engine/display/Clip.h"

namespace engine {

namespace {

int depthOf(const DisplayObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

}  // namespace

Playheads::~Playheads() {
    for (Clip* clip : clips_) {
        if (clip) clip->playheads_ = nullptr;
    }
}

void Playheads::add(Clip& clip) {
    clip.playheads_ = this;
    clip.playheadIndex_ = clips_.size();
    clips_.push_back(&clip);
}

void Playheads::remove(Clip& clip) {
    clips_[clip.playheadIndex_] = nullptr;
    hasGaps_ = true;
}

void Playheads::closeGaps() {
    std::erase(clips_, nullptr);
    for (std::size_t i = 0; i < clips_.size(); ++i)
        clips_[i]->playheadIndex_ = i;
    hasGaps_ = false;
}

void Playheads::advance() {
    if (hasGaps_) closeGaps();
    advance(clips_);
}

void Playheads::advance(std::span<Clip* const> clips) {
    struct Step {
        Weak<Clip> clip;
        std::uint32_t moves;
        int depth = 0;

        /// The clip, unless it has died or something else has moved it.
        Clip* undisturbed() const { return clip && clip->moves_ == moves ? clip.get() : nullptr; }
    };
    // The running clips are copied first, because onAdvanced and actions may build clips and so
    // reallocate the list behind the span.
    std::vector<Step> running;
    for (Clip* clip : clips) {
        if (clip->isRunning()) running.push_back({*clip, clip->moves_});
    }

    std::vector<Step> entered;
    for (const Step& step : running) {
        Clip* clip = step.undisturbed();
        if (!clip) continue;
        clip->advance();
        if (clip->hasActions()) entered.push_back({*clip, clip->moves_, depthOf(*clip)});
    }

    // A parent at depth 0 acts before its child at depth 1. If that action moves the child, moves_
    // no longer matches and the child's waiting actions are skipped.
    std::ranges::stable_sort(entered, {}, &Step::depth);
    for (const Step& step : entered) {
        if (Clip* clip = step.undisturbed()) clip->runActions();
    }
}

}  // namespace engine
