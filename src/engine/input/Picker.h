#pragma once

#include "engine/Geometry.h"

namespace engine {

class Container;
class DisplayObject;

struct Pick {
    /// The container that takes the tap, or null.
    Container* target = nullptr;
    /// The object whose content lies under the pointer.
    DisplayObject* content = nullptr;
};

/// Finds what takes a tap at `point`, which is in the coordinates of `root`'s parent.
///
/// The topmost content whose container is switched on wins. Switched-off content lets the tap through, but when
/// nothing else is hit it counts for its nearest ancestor that is switched on.
Pick pick(Container& root, Point point);

}  // namespace engine
