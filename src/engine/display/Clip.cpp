/*
 * Runs a symbol's timeline over the children placed from it. The playhead moves through enter,
 * which sets the frame and updates the placed children before any action of that frame runs. Gotos
 * and restarts run the actions straight away, while advance leaves them to Playheads, which first
 * moves the other clips.
 */
#include "engine/display/Clip.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/clock/Playheads.h"
#include "engine/display/PlacedChild.h"

namespace engine {

namespace {

/// Gotos that lead to gotos are followed this far; further than that they can only be going in circles.
constexpr int MAX_CHAINED_GOTOS = 16;

std::shared_ptr<const Symbol> emptySymbol() {
    static const auto EMPTY = std::make_shared<const Symbol>();
    return EMPTY;
}

/// Visits the clips in and below `root`, children before their parent.
template <class Visit>
void forEachClip(Container& root, const Visit& visit) {
    // The child list is walked live, so a visit must not add or remove children. The visits used
    // here set a flag or collect pointers.
    for (const auto& child : root.children()) {
        if (auto* container = dynamic_cast<Container*>(child.get())) forEachClip(*container, visit);
    }
    if (auto* clip = dynamic_cast<Clip*>(&root)) visit(*clip);
}

}  // namespace

Clip& Container::clip(std::string_view path) const {
    return child<Clip>(path);
}

Clip::Clip() : Clip(emptySymbol()) {}

Clip::Clip(std::string_view symbolName) : Clip(Runtime::current().library().symbol(symbolName)) {}

Clip::Clip(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
    setName(symbol_->name);
    placed_.reserve(symbol_->placements.size());
    for (const Placement& placement : symbol_->placements) {
        const PlacedChild& child = placed_.emplace_back(placement);
        if (!child.removedItself()) addChild(child.object());
    }
    // Mounting waits until all the placed children exist, since mount is given the whole list.
    for (PlacedChild& child : placed_)
        child.mount(placed_);
    enter(1);
    runActions();
    // A clip of one frame has nowhere to advance to and stays unregistered. Registering comes last
    // because a constructor that throws runs no destructor to take the clip off the list.
    if (symbol_->frames > 1) Runtime::current().playheads().add(*this);
}

Clip::~Clip() {
    if (playheads_) playheads_->remove(*this);
}

const std::string& Clip::symbolName() const {
    return symbol_->name;
}

int Clip::totalFrames() const {
    return symbol_->frames;
}

const std::string& Clip::currentLabel() const {
    static const std::string NO_LABEL;
    const auto found = symbol_->labels.find(frame_);
    return found == symbol_->labels.end() ? NO_LABEL : found->second;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    return symbol_->frameOf(label);
}

void Clip::playAll(Container& root) {
    forEachClip(root, [](Clip& clip) { clip.play(); });
}

void Clip::stopAll(Container& root) {
    forEachClip(root, [](Clip& clip) { clip.stop(); });
}

bool Clip::isRunning() const {
    if (!playing_ || held_ || totalFrames() == 1) return false;
    // One absent ancestor is enough to pause the clip, but a clip without a parent can still run.
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->isPresent()) return false;
    }
    return true;
}

void Clip::advance() {
    // Wraps after the last frame: of 5 frames, 4 leads to 4 % 5 + 1 = 5, and 5 leads to 5 % 5 + 1
    // = 1.
    enter(frame_ % totalFrames() + 1);
    onAdvanced();
}

void Clip::restart() {
    playing_ = true;
    held_ = false;
    for (PlacedChild& child : placed_)
        child.leave();
    // Comes before frame 1 is entered, so whatever an override resets is in place when that
    // frame's actions run.
    onRestarted();
    enter(1);
    runActions();
}

void Clip::fastForward(int frame) {
    if (frame == 1) return;
    std::vector<Clip*> clips;
    forEachClip(*this, [&](Clip& clip) { clips.push_back(&clip); });
    // Going from frame 1 to 5 takes 4 ticks. Playing is switched on again before each, so a stop
    // on the way does not hold the clip back.
    for (int steps = frame - frame_; steps > 0; --steps) {
        playing_ = true;
        Playheads::advance(clips);
    }
    // A goto on the way may have led elsewhere, so this settles the frame, keeping the playing
    // state that the last tick left.
    jump(frame, playing_);
}

void Clip::jump(int frame, bool playing) {
    // Set before the early return, so gotoAndStop on the current frame still stops the clip, and
    // before the actions, so a stop or play among them has the last word.
    playing_ = playing;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    enter(frame);
    runActions();
}

void Clip::jump(std::string_view label, bool playing) {
    if (const auto frame = frameOf(label)) return jump(*frame, playing);
    Runtime::current().reportError(fmt::format("\"{}\" ({}) has no label \"{}\"", name(), symbolName(), label));
}

void Clip::enter(int frame) {
    frame_ = frame;
    ++moves_;
    for (PlacedChild& child : placed_)
        child.showFrame(frame);
}

bool Clip::hasActions() const {
    return symbol_->actions.contains(frame_) || frameScripts_.contains(frame_);
}

void Clip::runActions() {
    // Each goto made by an action nests another call. If two frames send the clip to each other,
    // the 17th nested call returns here and the chain unwinds.
    if (!hasActions() || chainedGotos_ == MAX_CHAINED_GOTOS) return;
    // "remove" or a script may take away the last owner.
    const auto keepAlive = weak_from_this().lock();
    // An action may jump and change frame_. The remaining actions and the script still belong to
    // the frame that was entered.
    const int frame = frame_;
    ++chainedGotos_;
    if (const auto actions = symbol_->actions.find(frame); actions != symbol_->actions.end()) {
        for (const FrameAction& action : actions->second)
            perform(action);
    }
    if (const auto found = frameScripts_.find(frame); found != frameScripts_.end()) {
        const auto script = found->second;  // It may replace itself.
        Runtime::current().guard(script);
    }
    --chainedGotos_;
}

void Clip::perform(const FrameAction& action) {
    DisplayObject* target = action.child.empty() ? this : find(action.child);
    // An absent child is left alone, but the clip may act on itself even while absent.
    if (!target || (target != this && !target->isPresent())) return;
    auto* clip = dynamic_cast<Clip*>(target);
    using enum FrameAction::Verb;
    switch (action.verb) {
        case HIDE:
        case SHOW: return target->setVisible(action.verb == SHOW);
        case STOP:
        case PLAY:
            if (clip) clip->playing_ = action.verb == PLAY;
            return;
        case GOTO_AND_STOP:
        case GOTO_AND_PLAY: return jump(action.targetFrame, action.verb == GOTO_AND_PLAY);
        case REMOVE:
            // During construction the clip has no parent to be removed from. The flag tells the
            // clip that is building it not to add it as a child.
            if (!target->parent()) removedItself_ = true;
            return target->removeFromParent();
    }
}

}  // namespace engine
