#pragma once

#include <vector>

#include "engine/Weak.h"
#include "engine/display/Clip.h"

namespace stage {

/// Stops clips and later restarts exactly those that were playing.
class ClipPause {
public:
    /// Stops this clip's own timeline.
    void hold(engine::Clip& clip);
    /// Stops the container and every clip nested in it.
    void holdAll(engine::Container& root);
    void release();

private:
    std::vector<engine::Weak<engine::Clip>> held_;
};

}  // namespace stage
