#pragma once

#include <vector>

#include "engine/ErrorReporter.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class KeyboardFocus;

/// Turns the pointer's moves into events on the containers of the stage.
class PointerRouter {
public:
    PointerRouter(Container& stage, KeyboardFocus& focus, const ErrorReporter& errors)
        : stage_(stage), focus_(focus), errors_(errors) {}

    Point position() const { return position_; }

    void press(Point point);
    void move(Point point);
    /// A release on the target of the press is followed by a click.
    void release(Point point);
    void leave();

private:
    /// A target and its ancestors, innermost first, as they were when the event began.
    using Path = std::vector<Weak<Container>>;

    /// Sends the roll-outs that are due now that the pointer is over `target`, and answers the path to it.
    Path hover(Container* target);
    void bubble(PointerType type, const Path& path) const;
    PointerEvent eventFor(PointerType type, Container& target) const;
    void deliver(const PointerEvent& event, Container& receiver) const;

    Container& stage_;
    KeyboardFocus& focus_;
    const ErrorReporter& errors_;
    Point position_;
    Path hovered_;
    Weak<Container> pressed_;
};

}  // namespace engine
