/*
 * Turns the pointer events of one display object into press, release, move and roll-out handlers,
 * and changes its lightness while it is held. One subscription, made by the first handler set,
 * feeds them all. `down_flg` joins a press to its end, and all handlers but the move handler run a
 * moment later from a timer, outside the event.
 */
#include "shell/MyClick.h"

#include <cmath>

#include "engine/Runtime.h"
#include "progress/MyUtil.h"
#include "shell/IFScene.h"
#include "shell/Main.h"

namespace shell {

namespace {

constexpr double DEFERRAL_MS = 1;

}  // namespace

// The app itself and whole scenes keep their lightness, or a press would tint the entire screen.
MyClick::MyClick(engine::Container& object)
    : obj(object), meido_change_ng(&object == Main::getInstance() || dynamic_cast<IFScene*>(&object)) {}

// The first registration wins: while either handler is set, later ones are ignored until
// `removeHandlers`.
void MyClick::setPressHandlers(PointerHandler down, PointerHandler up) {
    if (down_ || up_) return;
    down_ = std::move(down);
    up_ = std::move(up);
    listen();
}

void MyClick::setMoveHandler(PointerHandler handler) {
    if (move_) return;
    move_ = std::move(handler);
    meido_change_ng = true;
    listen();
}

void MyClick::setOutHandler(PointerHandler handler) {
    if (out_) return;
    out_ = std::move(handler);
    listen();
}

// Also drops calls that are still waiting on their timer, so a release just made may never reach
// its handler.
void MyClick::removeHandlers() {
    listening_.cancel();
    stopMovePolling();
    deferred_.clear();
    down_ = up_ = move_ = out_ = {};
}

void MyClick::listen() {
    if (listening_.isActive()) return;
    listening_ = obj->onPointer([this](const engine::PointerEvent& event) {
        switch (event.type) {
            case engine::PointerType::PRESS: onPress(event); break;
            case engine::PointerType::RELEASE: endPress(up_, event); break;
            case engine::PointerType::ROLL_OUT: endPress(down_ || up_ ? out_ : PointerHandler(), event); break;
            case engine::PointerType::CLICK: break;
        }
    });
}

void MyClick::onPress(const engine::PointerEvent& event) {
    if (move_) {
        if (!movePolling_.isActive()) movePolling_ = engine::Runtime::current().onFrame([this] { pollMove(); });
        back_e = event;
        pressPoint_ = {std::trunc(event.stage.x), std::trunc(event.stage.y)};
    }
    down_flg = true;
    meidoChange(meido);
    defer(down_, event);
}

// A press ends once: after a roll-out, the release finds `down_flg` false and runs nothing.
void MyClick::endPress(const PointerHandler& handler, const engine::PointerEvent& event) {
    stopMovePolling();
    if (!down_flg) return;
    down_flg = false;
    meidoChange(defMeido);
    defer(handler, event);
}

// Runs each frame, so the handler is called even while the pointer rests, unless it is on the
// press point.
void MyClick::pollMove() {
    const engine::Point pointer = engine::Runtime::current().pointerPosition();
    if (!obj || pointer == pressPoint_) return;
    back_e.stage = pointer;
    if (back_e.target) back_e.local = back_e.target->globalToLocal(pointer);
    // Copies, because the handler may drop this record.
    const PointerHandler handler = move_;
    handler(engine::PointerEvent(back_e));
}

void MyClick::defer(const PointerHandler& handler, const engine::PointerEvent& event) {
    if (!handler) return;
    // Drops the calls that are done, or the list would grow with each press.
    std::erase_if(deferred_, [](const engine::Subscription& call) { return !call.isActive(); });
    deferred_.push_back(engine::Runtime::current().setTimeout(DEFERRAL_MS, [object = obj, handler, event] {
        if (object) handler(event);
    }));
}

void MyClick::meidoChange(double lightness) {
    if (!meido_change_ng && obj->alpha() != 0) progress::MyUtil::meidoChange(*obj.get(), lightness);
}

}  // namespace shell
