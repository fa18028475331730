/*
 * Keeps one MyClick record per object in myClickArr and passes each registration on to it. The
 * registering and key-setting methods go through recordOf, which creates a missing record, while
 * the getters go through find and create nothing. Records are held by pointer, so a reference from
 * recordOf stays valid when the vector grows.
 */
#include "shell/MyClickManager.h"

#include <algorithm>

#include "engine/display/Container.h"
#include "shell/MyClick.h"

namespace shell {

MyClickManager::MyClickManager(double commonDownMeido) : commonDownMeido(commonDownMeido) {}

// Defaulted here because the header just declares MyClick, and destroying the unique_ptr elements
// needs the complete type.
MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(engine::Container& object, PointerHandler handler) {
    addEventListenerDownUp(object, {}, std::move(handler));
}

void MyClickManager::addEventListenerDown(engine::Container& object, PointerHandler handler) {
    addEventListenerDownUp(object, std::move(handler), {});
}

void MyClickManager::addEventListenerDownUp(engine::Container& object, PointerHandler downHandler,
                                            PointerHandler upHandler) {
    MyClick& record = recordOf(object);
    record.setPressHandlers(std::move(downHandler), std::move(upHandler));
    // Copied on each registration, even when the record keeps its earlier handlers. A later change
    // of commonDownMeido reaches the object at its next registration.
    record.meido = commonDownMeido;
}

void MyClickManager::addEventListenerMove(engine::Container& object, PointerHandler handler) {
    recordOf(object).setMoveHandler(std::move(handler));
}

void MyClickManager::addEventListenerOut(engine::Container& object, PointerHandler handler) {
    recordOf(object).setOutHandler(std::move(handler));
}

void MyClickManager::setKey(engine::Container& object, int key) {
    recordOf(object).key = key;
}

void MyClickManager::setKeySUB(engine::Container& object, int key) {
    recordOf(object).key_sub = key;
}

int MyClickManager::getKey(const engine::PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const engine::PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key_sub : 0;
}

void MyClickManager::removeEventListener(engine::Container& object) {
    std::erase_if(myClickArr, [&](const auto& record) { return record->object() == &object; });
}

void MyClickManager::removeEventListenerAll(engine::Container& target) {
    // The target's own record stays, so its keys survive and new handlers can be set; the records
    // below it are erased whole.
    if (MyClick* own = find(&target)) own->removeHandlers();
    // The records of destroyed objects go with them.
    std::erase_if(myClickArr, [&](const auto& record) {
        const engine::Container* object = record->object();
        return !object || (object != &target && target.contains(*object));
    });
}

void MyClickManager::moveTimerStopAll() {
    for (const auto& record : myClickArr) {
        record->stopMovePolling();
    }
}

MyClick* MyClickManager::find(const engine::Container* object) const {
    const auto found = std::ranges::find(myClickArr, object, &MyClick::object);
    // The null test matters because a record whose object was destroyed also reports null, so a
    // search for null could find it.
    return object && found != myClickArr.end() ? found->get() : nullptr;
}

MyClick& MyClickManager::recordOf(engine::Container& object) {
    MyClick* record = find(&object);
    return record ? *record : *myClickArr.emplace_back(std::make_unique<MyClick>(object));
}

}  // namespace shell
