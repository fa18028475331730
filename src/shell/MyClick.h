#pragma once

#include <vector>

#include "engine/Subscription.h"
#include "shell/PointerHandler.h"

namespace shell {

/// What `MyClickManager` keeps for one object: its handlers, its keys and whether it is pressed.
class MyClick {
public:
    explicit MyClick(engine::Container& object);
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    /// Null once the object has been destroyed.
    engine::Container* object() const { return obj.get(); }

    /// Each of these three is ignored when handlers of its kind are already set. One of a pair may be empty.
    void setPressHandlers(PointerHandler down, PointerHandler up);
    void setMoveHandler(PointerHandler handler);
    void setOutHandler(PointerHandler handler);
    /// Also withdraws the calls that are waiting.
    void removeHandlers();
    void stopMovePolling() { movePolling_.cancel(); }

    int key = 0;
    int key_sub = 0;
    /// The lightness while pressed, and otherwise.
    double meido = 0;
    double defMeido = 0;

private:
    void listen();
    void onPress(const engine::PointerEvent& event);
    void endPress(const PointerHandler& handler, const engine::PointerEvent& event);
    void pollMove();
    void defer(const PointerHandler& handler, const engine::PointerEvent& event);
    void meidoChange(double lightness);

    engine::Weak<engine::Container> obj;
    bool down_flg = false;
    /// Whether the object must never be recoloured.
    bool meido_change_ng;

    PointerHandler down_;
    PointerHandler up_;
    PointerHandler move_;
    PointerHandler out_;

    /// The press that began a drag, and where it was in whole units.
    engine::PointerEvent back_e;
    engine::Point pressPoint_;

    engine::Subscription listening_;
    engine::Subscription movePolling_;
    std::vector<engine::Subscription> deferred_;
};

}  // namespace shell
