/*
 * Places rigs from one small cast in a scene, steps the frames and checks where the hand is, what
 * the eye draws and when an emote shows. Most tests go through act, which loads and shows the
 * scene, then tick moves it on from frame 1. Positions are read from marker clips that sit on a
 * bone, not from the rig itself. The last test loads faulty placements and reads the problems that
 * the art check reports.
 */
#include "engine/ArtFixture.h"
#include "engine/art/ArtCheck.h"

namespace engine {
namespace {

// Layer names are filled in from the vars, so eye: shut draws eye_shut. giant and longArmed share
// body and override one thing each. At rest the hand is at -50 + 30 + 40 = 20.
constexpr const char* CAST = R"(
body:
  bones:
    emote: {at: [0, -100]}
    arm: {at: [0, -50]}
    elbow: {on: arm, at: [0, 30]}
    hand: {on: elbow, at: [0, 40]}
  limbs: {reach: {bones: [arm, elbow, hand]}}
  vars: {view: front, eye: open, hold: none}
  layers:
    - {draw: "eye_{eye}", unless: {view: back}}
    - {bone: hand, draw: "{hold}"}
  poses:
    stand: {}
    out: {arm: -90}
    out@side: {arm: 90}
  motions:
    wink: {frames: 4, keys: {1: {eye: shut}, 3: {eye: keep}}}
    lift: {frames: 2, keys: {1: {arm: {by: [0, -10]}}}}
giant: {body: body, size: 2}
longArmed: {body: body, bones: {elbow: {at: [0, 60]}}}
emote_star: {place: [{name: star}]}
)";

class RigTest : public ArtFixture {
protected:
    /// A scene of 20 frames with the rig `who` and a marker in its hand.
    Clip& act(const std::string& placement, const std::string& more = "") {
        // The marker's origin is the hand's position. When nothing more is given the list ends in
        // a comma, which YAML permits.
        load("a: {frames: 20, place: [{name: who, " + placement + "}, {name: mark, on: who.hand}, " + more + "]}",
             {{"cast/cast.yaml", CAST}});
        return show("a");
    }

    // Needs the rig to be the first thing drawn, since its eye is the bottom layer. The shut eye
    // is recognised by its drawing being 1 high.
    static bool winks(const Clip& scene) {
        return std::get<DrawVisual>(listOf(scene).front()).visual->bounds().height == 1;
    }
};

TEST_F(RigTest, TheHandGoesWhereThePlacementSays) {
    struct Case {
        const char* placement;
        int frame;
        Point hand;
    };
    // The arm is 30 + 40 = 70 long from (0, -50), so a reach to x = 500 stops at 70. A key takes
    // hold on its own frame: at frame 6 the pose keyed at 10 has not begun to show. A later pose
    // also ends a reach, and a motion stops counting after its span.
    const Case cases[] = {
        {"rig: body, pose: out", 1, {70, -50}},
        {"rig: body, pose: out, facing: right", 1, {-70, -50}},
        {"rig: body, pose: out, facing: left", 1, {70, -50}},
        {"rig: body, keys: {10: {pose: out}}", 6, {0, 20}},
        {"rig: body, keys: {10: {pose: out}}", 10, {70, -50}},
        {"rig: body, keys: {2-6: {pose: out, ease: wave}, 9: {eye: shut}}", 9, {0, 20}},
        {"rig: body, reach: [30, -90]", 1, {30, -90}},
        {"rig: body, reach: [500, -50]", 1, {70, -50}},
        {"rig: body, reach: [30, -90], keys: {8: {pose: stand}}", 8, {0, 20}},
        {"rig: giant, at: [300, 400], flip: true, reach: {on: scene, at: [250, 260]}", 1, {250, 260}},
        {"rig: body, keys: {3-9: {motion: lift}}", 8, {0, 10}},
        {"rig: body, keys: {3-9: {motion: lift}}", 14, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        Clip& scene = act(c.placement);
        // The scene is already on frame 1 when it is shown.
        tick(c.frame - 1);
        const Point hand = scene.clip("mark").localToGlobal({});
        EXPECT_NEAR(hand.x, c.hand.x, 1e-6);
        EXPECT_NEAR(hand.y, c.hand.y, 1e-6);
    }
}

TEST_F(RigTest, RigsOnOneBodyChangeOnlyThemselves) {
    load(
        "a: {place: [{name: long, rig: longArmed, pose: out}, {name: who, rig: giant, pose: out}, "
        "{name: mark, on: who.hand}, {name: longMark, on: long.hand}]}",
        {{"cast/cast.yaml", CAST}});
    Clip& scene = show("a");
    // 70 doubled by the giant's size is 140; the longer arm gives 60 + 40 = 100.
    EXPECT_NEAR(scene.clip("mark").localToGlobal({}).x, 140, 1e-6);
    EXPECT_NEAR(scene.clip("longMark").localToGlobal({}).x, 100, 1e-6);
}

TEST_F(RigTest, ADrivenMotionOutlastsAPauseAndEndsWithItsDriver) {
    Clip& scene = act("rig: body", "{name: anim_wink, motion: wink, on: who}");
    scene.stop();
    // The wink lasts 4 frames, so 4 ticks bring it round to its first frame, where the eye is
    // shut.
    tick(4);
    EXPECT_TRUE(winks(scene)) << "a rig goes on in a clip that has stopped";
    Clip::stopAll(scene);
    tick(2);
    EXPECT_TRUE(winks(scene));
    Clip::playAll(scene);
    // Two more ticks reach frame 3, where keep lets the eye go back to the rig's own value.
    tick(2);
    EXPECT_FALSE(winks(scene));

    scene.clip("anim_wink").stop();
    // Four ticks cover a whole cycle, so a motion that was still running would be caught at its
    // shut frames.
    for (int frame = 0; frame < 4; ++frame) {
        tick();
        EXPECT_FALSE(winks(scene));
    }
}

TEST_F(RigTest, AnEmoteFollowsTheHeadUnmirroredAndGoesWithItsRig) {
    Clip& scene = act("rig: body, at: [50, 0], flip: true, keys: {3: {emote: star}, 9: {emote: none}}");
    // The star exists from frame 1, only hidden, so this reference serves for the whole test.
    const Clip& star = scene.clip("star");
    EXPECT_FALSE(star.isShown());
    tick(2);
    EXPECT_TRUE(star.isShown());
    // The emote bone is 100 above a rig at x = 50. A plain translation shows that the rig's flip
    // does not reach the star.
    EXPECT_EQ(star.globalMatrix(), Matrix::translation(50, -100));
    scene.clip("who").hide();
    EXPECT_FALSE(star.isShown());
    scene.clip("who").show();
    tick(6);
    EXPECT_FALSE(star.isShown());
}

TEST_F(RigTest, NamesThatTheRigLacksAreReported) {
    // Each entry must yield exactly one problem, which names the place and the unknown word.
    for (const std::string entry :
         {"pose: nope", "motion: nope", "hold: nope", "emote: nope", "nope: 3", "reach: {on: nope}"}) {
        load("a: {place: [{rig: body, " + entry + "}]}", {{"cast/cast.yaml", CAST}});
        EXPECT_THAT(checkArt(*library).problems,
                    testing::ElementsAre(testing::ContainsRegex("^stage/A/scene.yaml:1: in a: .*nope")));
    }
}

}  // namespace
}  // namespace engine
