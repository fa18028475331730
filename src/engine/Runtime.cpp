/*
 * Ties the tree, the clocks, the focus and the pointer into one object that a host drives through
 * advanceTo, tick and the pointer and key calls, then reads back with drawList. Handlers are
 * registered in lists held here, but the subscriptions handed out decide how long they stay. A
 * standard exception from a pointer call, a clip's advance or a frame handler goes to the shared
 * error reporter rather than to the host.
 */
#include "engine/Runtime.h"

#include <stdexcept>

#include "engine/HandlerList.h"
#include "engine/clock/Playheads.h"
#include "engine/clock/Timers.h"
#include "engine/display/Container.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/Picker.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

Runtime* running = nullptr;

}  // namespace

class Runtime::Impl {
public:
    explicit Impl(Library& library) : library(library) { stage->setName("stage"); }

    Library& library;
    // Members are built in this order: the reporter and the stage must exist before the timers,
    // focus and pointer that are constructed from them.
    ErrorReporter errors;
    Playheads playheads;
    Timers timers{errors};
    HandlerList<> frameHandlers;
    HandlerList<DrawList&> prefetches;
    std::shared_ptr<Container> stage = std::make_shared<Container>();
    KeyboardFocus focus{*stage};
    PointerRouter pointer{*stage, focus, errors};
    int frameRate = DEFAULT_FRAME_RATE;
    std::uint64_t tickCount = 0;
};

Runtime::Runtime(Library& library) : impl_(std::make_unique<Impl>(library)) {
    // A throw here means the destructor never runs, so a refused second runtime leaves the first
    // one registered.
    if (running) throw std::logic_error("a display runtime is already running");
    running = this;
}

Runtime::~Runtime() {
    // Clips need the runtime while they are destroyed.
    impl_->stage->removeChildren();
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw std::logic_error("no display runtime is running");
    return *running;
}

Library& Runtime::library() {
    return impl_->library;
}

Playheads& Runtime::playheads() {
    return impl_->playheads;
}

Container& Runtime::stage() {
    return *impl_->stage;
}

int Runtime::frameRate() const {
    return impl_->frameRate;
}

void Runtime::setFrameRate(int frameRate) {
    impl_->frameRate = frameRate;
}

Subscription Runtime::onFrame(std::function<void()> handler) {
    return impl_->frameHandlers.add(std::move(handler));
}

Subscription Runtime::setTimeout(double milliseconds, std::function<void()> handler) {
    return impl_->timers.setTimeout(milliseconds, std::move(handler));
}

Subscription Runtime::setInterval(double milliseconds, std::function<void()> handler) {
    return impl_->timers.setInterval(milliseconds, std::move(handler));
}

Subscription Runtime::prefetch(VisualPtr visual, double scale) {
    if (!visual) return {};
    // The list keeps only a weak link to this handler, so the wish goes as soon as the
    // subscription is dropped.
    return impl_->prefetches.add([wish = Prefetch{std::move(visual), scale}](DrawList& list) { list.push_back(wish); });
}

Point Runtime::pointerPosition() const {
    return impl_->pointer.position();
}

Container* Runtime::pick(Point stagePoint) const {
    return engine::pick(*impl_->stage, stagePoint).target;
}

TextField* Runtime::focus() const {
    return impl_->focus.field();
}

void Runtime::setErrorHandler(std::function<void(std::string_view)> handler) {
    impl_->errors.setHandler(std::move(handler));
}

void Runtime::reportError(std::string_view message) {
    impl_->errors.report(message);
}

void Runtime::guard(const std::function<void()>& handler) {
    impl_->errors.guard(handler);
}

void Runtime::pointerDown(Point stagePoint) {
    guard([&] { impl_->pointer.press(stagePoint); });
}

void Runtime::pointerMove(Point stagePoint) {
    guard([&] { impl_->pointer.move(stagePoint); });
}

void Runtime::pointerUp(Point stagePoint) {
    guard([&] { impl_->pointer.release(stagePoint); });
}

void Runtime::pointerLeave() {
    impl_->pointer.leave();
}

void Runtime::typeText(std::string_view text) {
    impl_->focus.type(text);
}

void Runtime::pressKey(EditKey key) {
    switch (key) {
        case EditKey::BACKSPACE: impl_->focus.eraseLastCharacter(); break;
        case EditKey::ENTER: impl_->focus.clear(); break;
    }
}

void Runtime::advanceTo(double milliseconds) {
    impl_->timers.advanceTo(milliseconds);
    // Comes after the timers, because their handlers can change the tree and so make the focused
    // field unusable.
    impl_->focus.dropIfUnusable();
}

void Runtime::tick() {
    // At rate 0 even the tick count stands still.
    if (impl_->frameRate <= 0) return;
    ++impl_->tickCount;
    // Guarded by itself, so that a fault while the clips advance still lets the frame handlers
    // run.
    guard([this] { impl_->playheads.advance(); });
    impl_->frameHandlers.dispatch(impl_->errors);
}

std::uint64_t Runtime::tickCount() const {
    return impl_->tickCount;
}

DrawList Runtime::drawList() const {
    DrawList list;
    impl_->stage->draw(list, {});
    // Each live prefetch appends its wish behind what the stage drew, anew for every list.
    impl_->prefetches.dispatch(impl_->errors, list);
    return list;
}

}  // namespace engine
