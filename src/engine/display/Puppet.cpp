/*
 * Poses a rig from two clocks and serves the result to drawing, measuring and hit tests. The
 * parent's frame, brought by act, selects the stance, the look and the cued motions; the puppet's
 * own advances count its age and move the ages and weights of its motions. Both drop the cached
 * pose, and posed() rebuilds it on the next look, laying idle motions and then running ones over
 * the stance.
 */
#include "engine/display/Puppet.h"

#include <algorithm>

#include "engine/art/Symbol.h"

namespace engine {

namespace {

// What a motion's weight gains or loses per advance; one at full weight is gone after three
// unwanted advances.
constexpr double WEIGHT_STEP = 1.0 / 3;

/// A puppet's own timeline only counts time; it merely has to be longer than one frame to be ticked.
std::shared_ptr<const Symbol> endlessTimeline() {
    static const auto TIMELINE = std::make_shared<const Symbol>(Symbol{.frames = 240});
    return TIMELINE;
}

// Curves loop: with 20 frames, age 45 reads value 5. So motion.frames must be above zero, and a
// curve needs a value for each of those frames. A busy bone is passed over unless the curve
// replaces its turn, in which case the turn is taken from the curve instead of being combined with
// the stance's.
void moveBones(const Motion& motion, int age, double weight, const std::set<int>& busyBones, Stance& stance) {
    for (const Motion::BoneCurve& curve : motion.bones) {
        if (!curve.replacesTurn && busyBones.contains(curve.bone)) continue;
        const BonePose& value = curve.values[age % motion.frames];
        BonePose moved = stance[curve.bone].plus(value);
        if (curve.replacesTurn) moved.turn = value.turn;
        stance[curve.bone] = BonePose::blend(stance[curve.bone], moved, weight);
    }
}

void switchVariables(const Motion& motion, int age, Variables& variables) {
    for (const Motion::VariableCurve& curve : motion.variables) {
        const std::string& value = curve.values[age % motion.frames];
        // An empty value means no change at this age, so what was set before stays.
        if (!value.empty()) variables[curve.variable] = value;
    }
}

}  // namespace

Puppet::Puppet(std::shared_ptr<const Performance> performance, int phase)
    : Clip(endlessTimeline()), performance_(std::move(performance)), phase_(phase), idles_(performance_->idles()) {}

void Puppet::act(int frame) {
    actedFrame_ = frame;
    updateWantedMotions();
}

void Puppet::addDriver(Clip& driver, std::string motion) {
    // The driver counts as not playing until the next advance has read its state.
    drivers_.push_back({driver, std::move(motion), false});
}

void Puppet::stillAll(Container& root) {
    // The root itself counts, and the walk goes on into a puppet's children, which may hold
    // further puppets. A restart does not bring the idling back.
    if (auto* puppet = dynamic_cast<Puppet*>(&root)) {
        puppet->idles_ = false;
        puppet->posed_.reset();
    }
    for (const auto& child : root.children()) {
        if (auto* container = dynamic_cast<Container*>(child.get())) stillAll(*container);
    }
}

void Puppet::onAdvanced() {
    // Counting comes first, so a motion first wanted during an advance finds an age above 0 and
    // eases in. It enters at 1/3 and the loop below lifts it to 2/3 in the same pass.
    ++age_;
    // Drivers are read only here: a pause stops them too, and must not end their motions.
    for (Driver& driver : drivers_)
        driver.playing = driver.clip && driver.clip->isPlaying() && driver.clip->isPresent();
    updateWantedMotions();
    for (RunningMotion& motion : motions_) {
        ++motion.age;
        motion.weight = std::min(motion.weight + (motion.wanted ? WEIGHT_STEP : -WEIGHT_STEP), 1.0);
    }
    // Subtracting thirds may leave a tiny remainder instead of zero, hence a threshold of half a
    // step.
    std::erase_if(motions_, [](const RunningMotion& motion) { return motion.weight < WEIGHT_STEP / 2; });
}

void Puppet::onRestarted() {
    // At age 0 want() gives new motions full weight and posed() leaves idling out.
    age_ = 0;
    motions_.clear();
}

// Marks are rebuilt from the cues and drivers each time. Motions that lose theirs stay listed, to
// fade out over the coming advances.
void Puppet::updateWantedMotions() {
    for (RunningMotion& motion : motions_)
        motion.wanted = false;
    for (const Performance::Cue& cue : performance_->motions()) {
        if (cue.frames.contains(actedFrame_)) want(cue.name);
    }
    for (const Driver& driver : drivers_) {
        if (driver.playing) want(driver.motion);
    }
    // A puppet that has not moved yet has nothing to ease out of.
    if (age_ == 0) std::erase_if(motions_, [](const RunningMotion& motion) { return !motion.wanted; });
    posed_.reset();
}

void Puppet::want(const std::string& motion) {
    // Matching by name keeps a motion single when a cue and a driver both ask for it, and one that
    // is fading out picks up again at its present age and weight.
    const auto running = std::ranges::find(motions_, motion, &RunningMotion::name);
    if (running != motions_.end()) {
        running->wanted = true;
    } else {
        motions_.push_back({.name = motion, .weight = age_ == 0 ? 1 : WEIGHT_STEP});
    }
}

const Puppet::Posed& Puppet::posed() const {
    if (posed_) return *posed_;
    const Rig& rig = performance_->rig();
    const Performance::Look& look = performance_->lookAt(actedFrame_);
    // The view comes from the look's variables as they are before any motion switches them. The
    // named motion must exist, since the result is dereferenced.
    const auto motionNamed = [&, view = rig.viewOf(look.variables)](const std::string& name) -> const Motion& {
        return *Rig::forView(rig.motions, name, view);
    };
    Stance stance = performance_->stanceAt(actedFrame_);
    Variables variables = look.variables;
    // Idling sets in from the plain pose, so that a clip which waits on its first frame is not caught in a blink.
    if (idles_ && age_ > 0) {
        for (const std::string& name : rig.idleMotions) {
            // Idling reaches full weight at age 3. With phase 120 and age 5, a motion of 90 frames
            // reads value 35.
            moveBones(motionNamed(name), age_ + phase_, std::min(age_ * WEIGHT_STEP, 1.0), look.busyBones, stance);
            switchVariables(motionNamed(name), age_ + phase_, variables);
        }
    }
    for (const RunningMotion& motion : motions_) {
        moveBones(motionNamed(motion.name), motion.age, motion.weight, look.busyBones, stance);
        // A fading motion still moves bones by its weight, but a variable cannot be switched by
        // halves, so it lets go at once.
        if (motion.wanted) switchVariables(motionNamed(motion.name), motion.age, variables);
    }

    Posed posed{rig.skeleton.pose(stance), performance_->dress(look, variables)};
    for (Matrix& bone : posed.bones)
        bone = Matrix::scaling(rig.size, rig.size) * bone;
    return posed_.emplace(std::move(posed));
}

Matrix Puppet::jointMatrix(int joint) const {
    return posed().bones[joint];
}

Rect Puppet::measure(const Matrix& transform) const {
    Rect box = Clip::measure(transform);
    const Posed& now = posed();
    for (const auto& part : now.parts)
        box = box.united((transform * now.matrixOf(part)).apply(part.visual->bounds()));
    return box;
}

bool Puppet::covers(Point local) const {
    const Posed& now = posed();
    return std::ranges::any_of(now.parts, [&](const Performance::Part& part) {
        // A part whose matrix has no inverse, such as one scaled to nothing, cannot be hit.
        const auto toPart = now.matrixOf(part).inverted();
        return toPart && part.visual->covers(toPart->apply(local));
    });
}

void Puppet::drawContent(DrawList& list, const DrawState& state) const {
    const Posed& now = posed();
    for (const auto& part : now.parts) {
        list.emplace_back(DrawVisual{part.visual, {state.matrix * now.matrixOf(part), state.color}});
    }
    // The clip's content is appended after the parts, so it lies over the rig.
    Clip::drawContent(list, state);
}

}  // namespace engine
