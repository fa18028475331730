/*
 * Provides a stage whose art is a small text and whose behaviour is a function given by the test.
 * When the scene starts the stage, _start registers the animations, puts the stage into play and
 * then runs that function on it. Protected parts of StageScript are made public, so that tests can
 * also drive the stage from outside.
 */
#pragma once

#include "stage/StageScript.h"

namespace fixture {

/// A stage whose script is written by the test.
class Probe final : public stage::StageScript {
public:
    using SetUp = std::function<void(Probe&)>;

    // The names must match those looked up by the members below. The areas overlap on purpose-made
    // ground: hitArea_a lies within swipeHitArea_a, and the two swipe areas share x from 250 to
    // 300.
    static constexpr const char* ART = R"(
Chosen: {frames: 20, labels: {2: fuwafuwa, 12: kettei}}
Probe:
  place:
    - {name: idle, rect: [100, 600, 100, 200], fill: "#ff0000"}
    - {name: refusal, frames: 12, actions: {end: stop}}
    - {name: anim, frames: 20, labels: {5: SE_CUE, 10: MARK}, actions: {end: stop}}
    - {name: after, frames: 30, labels: {4: AFTER_MARK}, actions: {end: stop}}
    - name: nest
      frames: 50
      place:
        - {name: running, frames: 50, place: [{name: deep, frames: 50}]}
        - {name: resting, frames: 50}
    - name: zoom
      frames: 15
      labels: {8: openEnd, 9: close}
      actions: {1: [stop, hide], 2: show, 8: stop}
    - name: selects
      place:
        - {name: btn_off_blue}
        - {name: btn_off_green}
        - {name: btn_on_blue, use: Chosen, hidden: true}
        - {name: btn_on_green, use: Chosen, hidden: true}
    - {name: swipeHitArea_a, area: [100, 300, 200, 200]}
    - {name: swipeHitArea_b, area: [250, 300, 200, 200]}
    - {name: hitArea_a, area: [100, 300, 100, 100]}
    - {name: hitArea_b, area: [300, 300, 100, 100]}
    - {name: fade, rect: [0, 0, 640, 1120], fill: "#000000"}
)";

    Probe(std::shared_ptr<const engine::Symbol> art, SetUp setUp)
        : StageScript(std::move(art)), setUp_(std::move(setUp)) {}

    void _start() override {
        initAnimation({anim, after, refusal, nest});
        _step = STEP_GAME;
        // Runs last, so a set-up can replace the step or add to what was registered. An empty
        // function is allowed and skipped, since calling it would throw.
        if (setUp_) setUp_(*this);
    }

    // Counts the calls, so a test can tell both that the hold ended and that it ended once.
    void closeStartCutIn() override { ++cutInHoldsEnded; }

    using StageScript::blackOutStep, StageScript::closeFooter, StageScript::getItem, StageScript::getItemWithoutPop,
        StageScript::gotoBad, StageScript::gotoClear, StageScript::gotoRightScreen, StageScript::labelAliases,
        StageScript::labelSounds, StageScript::onDrop, StageScript::onLabel, StageScript::onTap,
        StageScript::playAnimationAll, StageScript::playAside, StageScript::playRefusal, StageScript::playStep,
        StageScript::setDelay, StageScript::showFooter, StageScript::soundControler, StageScript::startWith;

    // These references are bound after the base class has been built from the art, and the set-up
    // runs later still, so it can use them freely.
    Clip& idle = clip("idle");
    Clip& refusal = clip("refusal");
    Clip& anim = clip("anim");
    Clip& after = clip("after");
    Clip& nest = clip("nest");
    Clip& hitArea_a = clip("hitArea_a");
    Clip& hitArea_b = clip("hitArea_b");
    Clip& swipeHitArea_a = clip("swipeHitArea_a");
    Clip& swipeHitArea_b = clip("swipeHitArea_b");
    int cutInHoldsEnded = 0;

private:
    SetUp setUp_;
};

}  // namespace fixture
