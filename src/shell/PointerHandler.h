#pragma once

#include <concepts>
#include <functional>

#include "engine/input/PointerEvent.h"

namespace shell {

/// A callback for a pointer event. It may take the event or nothing: `[this] { btnFlg = CLOSE; }`.
class PointerHandler : public std::function<void(const engine::PointerEvent&)> {
public:
    using function::function;

    template <std::invocable<> Action>
    PointerHandler(Action action)
        : function([action = std::move(action)](const engine::PointerEvent&) mutable { action(); }) {}
};

}  // namespace shell
