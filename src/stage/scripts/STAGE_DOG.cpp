/*
 * Follows a trade of items: the shovel digs up the bone, the bone buys the ball from the white
 * dog, and the ball thrown by the butler clears the stage. Giving the bone to either person, or
 * simply tapping the white dog, is a bad ending. The two steps in between go through one helper,
 * which hides the idle figures, plays the scene and puts them back before the result is handed
 * out. The clips all live inside stageAnim, so moving it carries figures, tap areas and drop areas
 * along together.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 17, フランソワ脱走. The young lady's poodle has run off in the park and will come back only for a ball. The
/// white dog has one, and trades it for the bone in the sand pit.
///
/// The stage's own timeline is the camera: it moves `stageAnim` during two of the endings.
class STAGE_DOG final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, normal_ojo, ojoFukidashi, normal_dog, animDog, bone_dog, normal_sand, animSandDig,
                       bad1Anim, bad2Anim, bad3Anim, clearAnim, ng_ojo});
        disableTap({normal_sp, scop});
        playAnimationAll({normal_dog});
        // The sand is shown at rest; it moves only when tugAtBone plays it from frame 2.
        normal_sand.show();
        hitArea_ball.hide();

        // One area serves two purposes. A bare tap takes the white dog home and is bad ending 1,
        // while the bone dropped on the same spot starts the trade.
        onTap({hitArea_dog}, [this] { passOffWhiteDog(); });
        onTap({clip("stageAnim.hitArea_scop")}, [this] { takeScop(); }).once();
        onTap({hitArea_ball}, [this] { takeBall(); }).once();
        onTap({hitArea_sand}, [this] { tugAtBone(); });
        onDrop(ITEM_SCOP, hitArea_sand, [this] { digUpBone(); });
        onDrop(ITEM_BONE, swipeHitArea_sp, [this] { giveBoneToButler(); });
        onDrop(ITEM_BONE, clip("stageAnim.swipeHitArea_ojo"), [this] { giveBoneToOjo(); });
        onDrop(ITEM_BONE, hitArea_dog, [this] { giveBoneToDog(); });
        onDrop(ITEM_BALL, swipeHitArea_sp, [this] { throwBall(); });
        onDrop(ITEM_BALL, clip("stageAnim.swipeHitArea_ojo"), [this] { pointAtButler(); }).refused();

        labelSounds({"SE_SHOCK",  "SE_DOG_WAN", "SE_DOG_KUN", "SE_DOG_LOW",        "SE_NG",     "SE_SASA",
                     "SE_PUYON",  "SE_ZA_SOFT", "SE_JARI",    "SE_FALL_SOMETHING", "SE_NOTICE", "SE_SWING",
                     "SE_MANUKE", "SE_JUMP",    "SE_JUMP_1",  "SE_JUMP_2",         "SE_JUMP_3", "SE_JUMP_4",
                     "SE_JUMP_5", "SE_JUMP_6",  "SE_ATAHUTA", "SE_BOWAN",          "SE_SCOP",   "SE_ATAHUTA_STOP"});
        labelAliases({"SE_SCOP_1", "SE_SCOP_2", "SE_SCOP_3"}, "SE_SCOP");

        // missFrancois sets up the idle state after the opening, and playWithEveryone uses it
        // again after each scene.
        startWith({.clip = openingAnim, .replaces = {normal_ojo, normal_sp}, .setDefault = [this] { missFrancois(); }});
    }

private:
    static constexpr int ITEM_SCOP = 1;
    static constexpr int ITEM_BONE = 2;
    static constexpr int ITEM_BALL = 3;
    static constexpr int STEP_SCOP_ANIM = 100;
    static constexpr int STEP_DOG_ANIM = 101;

    void missFrancois() {
        playAnimationAll({normal_ojo});
        playFrom(ojoFukidashi, "open");
    }

    /// The butler and the young lady act in the step's clip, and come back to their idle pictures when it ends.
    void playWithEveryone(int step, Clip& scene, Action then) {
        hide({normal_sp, normal_ojo, ojoFukidashi});
        // The action is moved into the callback, because it has to outlive this call. The idle
        // figures return before it runs, so the item or the new tap area comes when the stage is
        // back to normal.
        playStep(step, scene, [this, then = std::move(then)] {
            normal_sp.show();
            missFrancois();
            then();
        });
    }

    /// She throws nothing herself; she points the ball at the butler, and it goes back.
    void pointAtButler() {
        playSE("SE_NG");
        // Her idle clip gives way to ng_ojo for the refusal.
        playRefusal(normal_ojo, ng_ojo);
    }

    void takeScop() {
        scop.hide();
        getItem(ITEM_SCOP);
    }

    void tugAtBone() {
        // Taps that come while the sand is still moving are dropped, so neither the movement nor
        // its sound is restarted halfway.
        if (isPlayingAnimation(normal_sand)) return;
        playSE("SE_KISIMI");
        playFrom(normal_sand, 2);
    }

    void digUpBone() {
        // The tugging sound from tugAtBone may still be running when the shovel lands, and would
        // go on over the digging.
        stopSE("SE_KISIMI");
        playSE("SE_PAKA_SMALL");
        normal_sand.hide();
        playWithEveryone(STEP_SCOP_ANIM, animSandDig, [this] { getItem(ITEM_BONE); });
    }

    void giveBoneToDog() {
        // playWithEveryone neither hides nor restores the dog, so he is hidden here and stays
        // hidden. The finished animDog shows him until the ball is taken.
        normal_dog.hide();
        // The ball can be picked up only after the trade has played out.
        playWithEveryone(STEP_DOG_ANIM, animDog, [this] { hitArea_ball.show(); });
    }

    void takeBall() {
        // Swaps the end of the trade scene for the dog with his bone, in the same step that gives
        // the ball to the player.
        animDog.hide();
        bone_dog.show();
        getItem(ITEM_BALL);
    }

    void passOffWhiteDog() {
        gotoBad(1, {.sound = "SE_JARI",
                    .hide = {normal_sp, normal_ojo, normal_dog, ojoFukidashi},
                    .play = {bad1Anim},
                    .wait = seconds(1)});
    }

    void giveBoneToButler() {
        // Called on the stage itself and not on a clip: it starts the camera move that accompanies
        // the ending begun on the next line. throwBall does the same with its own label.
        gotoAndPlay("BAD2");
        gotoBad(2, {.hide = {normal_sp, normal_ojo, ojoFukidashi}, .play = {bad2Anim}, .wait = seconds(1.5)});
    }

    void giveBoneToOjo() {
        // The white dog is hidden here but not in bad ending 2, where he keeps his normal picture
        // beside the animation. No camera move is started.
        gotoBad(3,
                {.hide = {normal_sp, normal_ojo, normal_dog, ojoFukidashi}, .play = {bad3Anim}, .wait = seconds(1.5)});
    }

    void throwBall() {
        gotoAndPlay("CLEAR");
        // normal_dog is not in the list because giveBoneToDog has already hidden him on the way to
        // the ball.
        gotoClear({.hide = {normal_sp, normal_ojo, ojoFukidashi}, .play = {clearAnim}, .wait = seconds(1)});
    }

    Clip& openingAnim = clip("stageAnim.openingAnim");
    Clip& normal_ojo = clip("stageAnim.normal_ojo");
    Clip& ojoFukidashi = clip("stageAnim.ojoFukidashi");
    Clip& normal_sp = clip("stageAnim.normal_sp");
    Clip& ng_ojo = clip("stageAnim.ng_ojo");
    Clip& normal_dog = clip("stageAnim.normal_dog");
    Clip& animDog = clip("stageAnim.animDog");
    Clip& bone_dog = clip("stageAnim.bone_dog");
    Clip& normal_sand = clip("stageAnim.normal_sand");
    Clip& animSandDig = clip("stageAnim.animSandDig");
    Clip& scop = clip("stageAnim.scop");
    Clip& bad1Anim = clip("stageAnim.bad1Anim");
    Clip& bad2Anim = clip("stageAnim.bad2Anim");
    Clip& bad3Anim = clip("stageAnim.bad3Anim");
    Clip& clearAnim = clip("stageAnim.clearAnim");
    Clip& hitArea_dog = clip("stageAnim.hitArea_dog");
    Clip& hitArea_ball = clip("stageAnim.hitArea_ball");
    Clip& hitArea_sand = clip("stageAnim.hitArea_sand");
    Clip& swipeHitArea_sp = clip("stageAnim.swipeHitArea_sp");
};

// Three items and three bad endings, matching the ITEM_ numbers and the arguments of gotoBad
// above.
const auto registration = Registration::of<STAGE_DOG>("DOG", {.items = 3, .badEndings = 3});

}  // namespace
}  // namespace stage
