#pragma once

#include <memory>
#include <vector>

#include "shell/PointerHandler.h"

namespace shell {

class MyClick;

/// The registry through which all pointer handlers are attached.
///
/// Handlers run 1 ms after their event, in the order of the events; removing them, or destroying their object, also
/// withdraws calls that are still waiting. Of the click, press and press-and-release registrations on one object the
/// first stays in force, as does the first move handler and the first roll-out handler.
class MyClickManager {
public:
    explicit MyClickManager(double commonDownMeido = 0);
    ~MyClickManager();

    /// A click: a press and a release on the object, with no roll-out in between.
    void addEventListener(engine::Container& object, PointerHandler handler);
    void addEventListenerDown(engine::Container& object, PointerHandler handler);
    void addEventListenerDownUp(engine::Container& object, PointerHandler downHandler, PointerHandler upHandler);
    /// Called in every frame of a press in which the pointer is away from where the press began.
    void addEventListenerMove(engine::Container& object, PointerHandler handler);
    /// Called when the pointer leaves during a press, if the object also has a press or release handler.
    void addEventListenerOut(engine::Container& object, PointerHandler handler);

    /// Two numbers kept for an object, so that one handler can serve many objects.
    void setKey(engine::Container& object, int key);
    void setKeySUB(engine::Container& object, int key);
    /// The number kept for the event's target, or 0.
    int getKey(const engine::PointerEvent& event) const;
    int getKeySUB(const engine::PointerEvent& event) const;

    /// Forgets the object's handlers and keys.
    void removeEventListener(engine::Container& object);
    /// Forgets the handlers of `target`, and the handlers and keys of everything that lies below it now.
    void removeEventListenerAll(engine::Container& target);
    /// No move handler is called again before the next press.
    void moveTimerStopAll();

    /// How much a pressed object lightens (up to 1) or darkens (down to -1).
    double commonDownMeido;

private:
    MyClick* find(const engine::Container* object) const;
    MyClick& recordOf(engine::Container& object);

    std::vector<std::unique_ptr<MyClick>> myClickArr;
};

}  // namespace shell
