/*
 * Answers what a placed rig looks like on a frame: its stance, its look and the drawings that show
 * it. Moves and looks are kept in order of their first frames, and a frame belongs to the last
 * entry that begins on or before it. Looks are dressed layer by layer, and each finished outfit is
 * kept for the next call.
 */
#include "engine/art/Performance.h"

#include <algorithm>

#include "engine/art/Catalog.h"

namespace engine {

Stance Performance::stanceAt(int frame) const {
    // `upper_bound` finds the first move that begins after the frame, and `std::prev` steps back
    // from it, so some move must begin on or before the frame. With moves from 1 and 16, frame 15
    // still gets the first.
    const Move& move =
        *std::prev(std::ranges::upper_bound(moves_, frame, {}, [](const Move& m) { return m.frames.first; }));
    const double amount = eased(move.ease, move.frames.progress(frame), move.times);
    Stance stance(move.to.size());
    std::ranges::transform(move.from, move.to, stance.begin(),
                           [&](const BonePose& from, const BonePose& to) { return BonePose::blend(from, to, amount); });
    return stance;
}

const Performance::Look& Performance::lookAt(int frame) const {
    return *std::prev(std::ranges::upper_bound(looks_, frame, {}, &Look::firstFrame));
}

std::vector<Performance::Part> Performance::dress(const Look& look, const Variables& variables) const {
    // The key holds the look's address, not its contents, so `looks_` must stay unchanged once an
    // outfit is stored.
    if (const auto worn = wardrobe_.find({&look, variables}); worn != wardrobe_.end()) return worn->second;
    std::vector<Part> parts;
    for (const Rig::Layer& layer : rig_->layers) {
        if (!layer.isShown(variables)) continue;
        // The first candidate with a drawing wins, so a layer gives one part at most.
        for (const Rig::Pattern& candidate : layer.candidates) {
            if (VisualPtr visual = find(candidate, variables, look.palette)) {
                parts.push_back({std::move(visual), &layer});
                break;
            }
        }
    }
    return wardrobe_[{&look, variables}] = std::move(parts);
}

VisualPtr Performance::find(const Rig::Pattern& pattern, const Variables& variables, const Palette& palette) const {
    const auto name = pattern.fill(variables);
    if (!name) return nullptr;
    // A fixed name always means the rig's own drawing, whatever else a stage happens to call by it.
    if (!pattern.isFixed()) {
        for (Folder* folder : folders_) {
            if (VisualPtr visual = catalog_->findDrawing(*folder, *name, palette)) return visual;
        }
    }
    return catalog_->findDrawing(*pattern.folder, *name, palette);
}

}  // namespace engine
