#pragma once

#include "engine/Geometry.h"
#include "engine/Weak.h"

namespace engine {

class Container;

enum class PointerType { PRESS, RELEASE, CLICK, ROLL_OUT };

struct PointerEvent {
    PointerType type = PointerType::PRESS;
    /// The innermost container that takes the tap; for a roll-out, the one that the pointer left.
    Weak<Container> target;
    /// In the target's coordinates.
    Point local;
    Point stage;
};

}  // namespace engine
