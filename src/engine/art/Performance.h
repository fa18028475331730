#pragma once

#include <set>

#include "engine/art/Rig.h"
#include "engine/art/Timing.h"
#include "engine/render/Visual.h"

namespace engine {

class Catalog;

/// What one placement of a rig does on each frame of its symbol.
class Performance {
public:
    struct Look {
        int firstFrame = 1;
        Variables variables;
        Palette palette;
        /// The bones of limbs that reach for something, which a motion does not swing.
        std::set<int> busyBones;
    };
    /// A motion or an emote, and when it runs.
    struct Cue {
        std::string name;
        FrameRange frames;
    };
    /// A drawing on a bone.
    struct Part {
        VisualPtr visual;
        const Rig::Layer* layer = nullptr;
    };

    const Rig& rig() const { return *rig_; }
    Stance stanceAt(int frame) const;
    const Look& lookAt(int frame) const;
    const std::vector<Cue>& motions() const { return motions_; }
    bool idles() const { return idles_; }

    /// The drawings, back to front, that show `look` once motions have changed its variables to `variables`.
    std::vector<Part> dress(const Look& look, const Variables& variables) const;

private:
    friend class PerformanceReader;

    struct Move {
        FrameRange frames;
        Ease ease = Ease::LINEAR;
        int times = 1;
        Stance from;
        Stance to;
    };

    Performance(std::shared_ptr<const Rig> rig, std::shared_ptr<Catalog> catalog)
        : rig_(std::move(rig)), catalog_(std::move(catalog)) {}

    VisualPtr find(const Rig::Pattern& pattern, const Variables& variables, const Palette& palette) const;

    std::shared_ptr<const Rig> rig_;
    std::shared_ptr<Catalog> catalog_;
    /// The folders in which the placement was written, whose drawings its variables may name.
    std::vector<Folder*> folders_;
    std::vector<Move> moves_;
    std::vector<Look> looks_;
    std::vector<Cue> motions_;
    bool idles_ = true;
    /// Each outfit that has been worn, which also keeps its drawings and their rasters alive.
    mutable std::map<std::pair<const Look*, Variables>, std::vector<Part>> wardrobe_;
};

}  // namespace engine
