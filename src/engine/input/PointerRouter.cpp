/*
 * Turns each pointer position into a pick on the stage, then into events sent from the picked
 * container up through its ancestors. Press, move and release all go through `hover`, which swaps
 * in the new path and sends the due roll-outs before any press, release or click bubbles. Paths
 * hold weak references, so a handler may destroy a container that is still waiting for its turn.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/display/Container.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/Picker.h"

namespace engine {

void PointerRouter::press(Point point) {
    position_ = point;
    const Pick hit = pick(stage_, point);
    focus_.tap(hit.content);
    const Path path = hover(hit.target);
    pressed_ = path.empty() ? Weak<Container>() : path.front();
    bubble(PointerType::PRESS, path);
}

void PointerRouter::move(Point point) {
    position_ = point;
    hover(pick(stage_, point).target);
}

void PointerRouter::release(Point point) {
    position_ = point;
    Container* target = pick(stage_, point).target;
    // The press is used up here whatever the target, so a second release makes no click. Two nulls
    // also compare equal, but `bubble` sends nothing for an empty path.
    const bool clicked = std::exchange(pressed_, {}).get() == target;
    const Path path = hover(target);
    bubble(PointerType::RELEASE, path);
    if (clicked) bubble(PointerType::CLICK, path);
}

void PointerRouter::leave() {
    hover(nullptr);
}

PointerRouter::Path PointerRouter::hover(Container* target) {
    Path path;
    for (Container* container = target; container; container = container->parent()) {
        path.emplace_back(*container);
    }
    // `hovered_` already holds the new path when the first roll-out goes out, so a handler that
    // calls back into the router sees the current state.
    for (const auto& before : std::exchange(hovered_, path)) {
        Container* container = before.get();
        if (container && std::ranges::find(path, container, &Weak<Container>::get) == path.end()) {
            deliver(eventFor(PointerType::ROLL_OUT, *container), *container);
        }
    }
    return path;
}

void PointerRouter::bubble(PointerType type, const Path& path) const {
    if (path.empty() || !path.front()) return;
    // Built once for the target, so ancestors also get `local` in the target's coordinates, not
    // their own.
    const PointerEvent event = eventFor(type, *path.front().get());
    for (const auto& step : path) {
        if (Container* receiver = step.get()) deliver(event, *receiver);
    }
}

PointerEvent PointerRouter::eventFor(PointerType type, Container& target) const {
    return {type, target, target.globalToLocal(position_), position_};
}

void PointerRouter::deliver(const PointerEvent& event, Container& receiver) const {
    // A handler may drop the last other reference to the receiver while its handler list is still
    // being dispatched.
    const auto keepAlive = receiver.weak_from_this().lock();
    receiver.pointerHandlers_.dispatch(errors_, event);
}

}  // namespace engine
