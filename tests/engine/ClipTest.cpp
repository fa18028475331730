/*
 * Plays clips from small YAML timelines and checks their frames, visibility and scripts after a
 * set number of ticks. A tick first moves the playing clips on by a frame and then runs the
 * actions of the frames they reached, whereas a goto runs its target's actions at once. Several
 * tests depend on that order, such as the one where a script moves a child away before the child's
 * own script is due.
 */
#include "engine/ArtFixture.h"
#include "engine/art/Binding.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

using ClipTest = ArtFixture;

TEST_F(ClipTest, AZoomedViewOpensStopsAndWrapsBackToHidden) {
    load("view: {frames: 6, labels: {3: openEnd, 4: close}, actions: {1: [stop, hide], 2: show, 3: stop}}");
    Clip& view = show("view");
    tick(3);
    EXPECT_EQ(view.currentFrame(), 1);
    EXPECT_FALSE(view.visible());

    view.gotoAndPlay(2);
    EXPECT_TRUE(view.visible()) << "a goto runs its frame's actions at once";
    EXPECT_EQ(view.currentLabel(), "");
    // The clip reaches frame 3 after one tick, and its stop holds it there for the other four.
    tick(5);
    EXPECT_EQ(view.currentLabel(), "openEnd");

    view.play();
    tick();
    EXPECT_EQ(view.currentLabel(), "close") << "play does not run the stop again";
    // Frames 5 and 6 pass, then the clip wraps to frame 1, whose stop and hide end the run.
    tick(9);
    EXPECT_EQ(view.currentFrame(), 1);
    EXPECT_FALSE(view.visible());
}

TEST_F(ClipTest, GotosRunOnlyTheirTargetsActions) {
    load(
        "a: {frames: 5, actions: {2: hide, 4: stop}}\n"
        "circle: {frames: 3, actions: {2: gotoAndPlay 3, 3: gotoAndPlay 2}}");
    Clip& clip = show("a");
    // Going straight to frame 4 passes over the hide on frame 2, so the clip stays visible.
    clip.gotoAndPlay(4);
    EXPECT_TRUE(clip.visible());
    EXPECT_FALSE(clip.isPlaying()) << "a stop on the target wins";
    clip.gotoAndPlay(4);
    EXPECT_TRUE(clip.isPlaying()) << "a goto to the current frame runs nothing";
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 5);

    clip.gotoAndPlay("nowhere");
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("nowhere")));

    show("circle");
    tick(3);  // Gotos that go in circles must not hang.
}

TEST_F(ClipTest, ClipsTickHiddenOrOffTheDisplayButNotOutsideTheirFrames) {
    load(
        "loop: {frames: 50}\n"
        "a: {frames: 20, place: [{name: late, use: loop, from: 5, to: 8}, {name: unseen, use: loop, hidden: true}]}");
    const auto clip = library->create("a");
    // The parent reaches frame 7. The child late starts at its frame 1 when the parent enters
    // frame 5, so it stands on 3.
    tick(6);
    EXPECT_EQ(clip->clip("unseen").currentFrame(), 7);
    EXPECT_EQ(clip->clip("late").currentFrame(), 3);
    tick(8);
    EXPECT_FALSE(clip->clip("late").isPresent());
    EXPECT_LE(clip->clip("late").currentFrame(), 5);
}

TEST_F(ClipTest, AChildKeepsWhatCodeDidUntilItEntersItsFramesAgain) {
    load(R"(a:
  frames: 4
  place:
    - {name: always, frames: 9, at: [1, 2], keys: {1-4: {x: 31, ease: linear}}}
    - {name: word, text: まえ, from: 2}
    - {name: gone, draw: square})");
    Clip& clip = show("a");
    Clip& always = clip.clip("always");
    Clip& gone = clip.clip("gone");
    tick();
    always.setPosition({500, 600});
    always.hide();
    clip.textField("word").setText("あと");
    clip.textField("word").hide();
    gone.removeFromParent();

    tick();
    // The track adds 10 a frame, so x is 1 + 2 * 10 = 21 on frame 3, while y has no key and keeps
    // the 600 set by code.
    EXPECT_EQ(always.position(), (Point{21, 600})) << "a track writes only what it keys";
    EXPECT_EQ(clip.textField("word").text(), "あと");

    // The parent goes through 4 and 1 to 2. Only word leaves its frames on the way, on frame 1, so
    // it alone starts afresh.
    tick(3);
    EXPECT_EQ(always.currentFrame(), 6);
    EXPECT_FALSE(always.visible());
    EXPECT_EQ(gone.parent(), nullptr);
    EXPECT_EQ(clip.textField("word").text(), "まえ");
    EXPECT_TRUE(clip.textField("word").visible());
}

TEST_F(ClipTest, ActionsRunAfterEveryClipHasMovedParentsFirst) {
    load(
        "child: {frames: 9}\n"
        "a: {frames: 9, actions: {2: stop kid}, place: [{group: [{name: kid, use: child}]}]}");
    Clip& paused = show("child");
    Clip& parent = show("a");
    Clip& kid = parent.clip("kid");
    Clip& later = show("child");
    paused.stop();
    later.stop();
    bool kidRan = false;
    kid.addFrameScript(2, [&] { kidRan = true; });
    parent.addFrameScript(2, [&] {
        EXPECT_FALSE(kid.isPlaying());
        // Kid is waiting to run its script for frame 2 and this takes it to frame 5, so that
        // script must be dropped.
        kid.gotoAndStop(5);
        paused.play();
        later.play();
    });
    tick();
    EXPECT_FALSE(kidRan) << "its clip had moved on";
    EXPECT_EQ(paused.currentFrame(), 1) << "a clip resumed by an action is seen once more where it stood";
    EXPECT_EQ(later.currentFrame(), 1);
}

TEST_F(ClipTest, AScriptMayDestroyItsOwnClipAndOthersThatWait) {
    load("a: {frames: 3}\ndummy: {actions: {1: [hide, remove]}}\nholder: {place: [{use: dummy}, {use: a}]}");
    EXPECT_EQ(show("holder").numChildren(), 1);
    int runs = 0;
    for (int i = 0; i < 2; ++i) {
        show("a").addFrameScript(2, [&] {
            ++runs;
            // This also removes the other clip, whose script waits in the same tick.
            runtime->stage().removeChildren();
        });
    }
    tick(4);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClipTest, AHeldClipStandsAsIfPlayedThereWhoeverPlaysIt) {
    load(
        "inner: {frames: 50}\n"
        "scene: {frames: 30, actions: {1: stop, 10: stop frozen}, place: [{name: frozen, use: inner}, {name: alive, "
        "use: inner}]}\n"
        "a: {place: [{name: held, use: scene, frame: end}]}");
    Clip& clip = show("a");
    EXPECT_EQ(clip.clip("held.frozen").currentFrame(), 10);
    Clip::playAll(clip);
    tick(2);
    // Had playAll set held going, two ticks would have wrapped it from 30 to 2.
    EXPECT_EQ(clip.clip("held").currentFrame(), 30);
    EXPECT_EQ(clip.clip("held.alive").currentFrame(), 32);
}

class BoundDoor : public Clip {
public:
    using Clip::Clip;
    // The initialiser runs once the Clip base is built, so it records how the knob stands at that
    // moment.
    const bool knobWasHidden = !clip("knob").visible();
};
const Binding<BoundDoor> binding{"BoundDoor"};

TEST_F(ClipTest, ABoundClassIsSetUpAfterItsChildrenAndFirstActions) {
    load(
        "BoundDoor: {actions: {1: hide knob}, place: [{name: knob, draw: square}]}\n"
        "a: {place: [{name: door, use: BoundDoor}]}");
    EXPECT_TRUE(show("a").child<BoundDoor>("door").knobWasHidden);
}

TEST_F(ClipTest, DrawingsAreHitByTheirShapeAndAreasWithoutBeingDrawn) {
    load("a: {place: [{name: area, area: [-10, -10, 20, 20]}, {draw: ring}, {draw: ring, x: 200, taps: false}]}");
    Clip& clip = show("a");
    EXPECT_EQ(runtime->pick({0, 0}), &clip.clip("area"));
    EXPECT_EQ(runtime->pick({40, 0}), &clip);
    EXPECT_NE(runtime->pick({22, 0}), &clip);
    // The two rings are listed and the area adds nothing.
    EXPECT_EQ(listOf(clip).size(), 2U);
}

}  // namespace
}  // namespace engine
