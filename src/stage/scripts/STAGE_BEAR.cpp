/*
 * Declares the taps and drops of screens 1 to 3 up front, each leading to an item, a short
 * animation or an ending. The way on hangs on `isSetOnigiriButton`: until the rice ball lies on
 * the rock of screen 2, the right arrow is turned off there. Arriving at the river sets a
 * checkpoint, and a retry from it rebuilds by hand what the walk would have left behind. The
 * arrows are steered through the base class's flags and through the step number.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 29, 遠足パニック. A bear bars the trail and the blue butler is in the river two screens on. A rice ball opens
/// the way to him, and the axe fells a tree to bring him out.
class STAGE_BEAR final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation(
            {openingAnim, clearAnim, bad1Anim, bad2Anim, bad3Anim, clear_after, river, normal_blue, button_animation});
        disableTap({normal_ojo, normal_teacher, normal_bear, normal_mobChilds, mob, kirikabu, hachinosu, clip("tree"),
                    clip("rock"), button_shadow, wara, bridge, tree_3men});
        playAnimationAll({normal_blue, river});

        onTap({clip("hitArea_kirikabu")}, [this] { takeAxe(); }).once().onScreen(SCREEN_TRAIL);
        onTap({clip("hitArea_hachi")}, [this] { throwNest(); }).once().onScreen(SCREEN_TRAIL);
        onTap({hitArea_onigiri}, [this] { takeOnigiri(); }).once().onScreen(SCREEN_GATE);
        onTap({clip("hitArea_wara"), clip("hitArea_blue")}, [this] { clutchStraw(); }).once().onScreen(SCREEN_RIVER);
        // The axe has two targets: the tree on screen 3 gives the clear, the teacher on screen 1
        // gives bad ending 1.
        onDrop(ITEM_ONO, clip("swipeHitArea_tree_3men"), [this] { fellTree(); }).keepArea().onScreen(SCREEN_RIVER);
        onDrop(ITEM_ONO, clip("swipeHitArea_teacher"), [this] { armTeacher(); }).onScreen(SCREEN_TRAIL);
        onDrop(ITEM_ONIGIRI, clip("swipeHitArea_rock"), [this] { setOnigiri(); }).onScreen(SCREEN_GATE);

        labelSounds({"SE_PETA",
                     "SE_SHAKIN",
                     "SE_RUN",
                     "SE_NOTICE",
                     "SE_BASA",
                     "SE_KIRARIN",
                     "SE_KIRA_LIGHT",
                     "SE_WALK2",
                     "SE_WALK",
                     "SE_SASA",
                     "SE_PUYON",
                     "SE_TAORERU",
                     "SE_ATTACK_HEAVY",
                     "SE_BEE",
                     "SE_GASAGASA",
                     "SE_BASHI",
                     "SE_KATAKATA",
                     "SE_GIGIGI",
                     "SE_PUNYON",
                     "SE_NYU",
                     "SE_CHA",
                     "SE_CHIGIRERU",
                     "SE_ATAHUTA",
                     "SE_CHANGE",
                     "SE_ATENTION",
                     "SE_ONO",
                     "SE_HAKUSYU_1",
                     "SE_WATER_NAMI",
                     "SE_HIKIZURI_JARI",
                     "SE_JARI",
                     "SE_WATER_SHIBUKI",
                     "SE_WATER_POCHAN",
                     "SE_HIRAMEKI",
                     "SE_SHOCK",
                     "SE_WALK_SHIBA_LOOP",
                     "STOP_SE_RUN",
                     "STOP_SE_BEE",
                     "STOP_SE_WALK2_LOOP3",
                     "STOP_SE_RIVER_LOOP"});

        // The arrows stay away during the opening; `setDefault` turns on the one that is needed
        // when play begins.
        hideArrows();
        startWith({.clip = openingAnim,
                   .replaces = {normal_ojo, normal_teacher, normal_bear, normal_mobChilds},
                   .onPlay = [this] { playSE("SE_WALK2_LOOP3"); },
                   .setDefault = [this] { setDefault(); }});
    }

    // Acts only when `moving` is false, and then goes by the screen in `tileNowNo`.
    void changeTileMoveFlg(bool moving) override {
        StageScript::changeTileMoveFlg(moving);
        if (moving) return;
        // Checked at every arrival, so walking back to screen 1 and returning does not open the
        // way to the river.
        if (tileNowNo == SCREEN_GATE && !isSetOnigiriButton) rightBtnOffFlg = true;
        // Screens 1 and 2 both end here, so the river is heard on screen 3 alone and the
        // checkpoint is set nowhere else.
        if (tileNowNo != SCREEN_RIVER) return stopSE(RIVER_SOUND);
        setCheckpoint(REACHED_RIVER);
        playSE(RIVER_SOUND);
    }

private:
    static constexpr int ITEM_ONO = 1;
    static constexpr int ITEM_ONIGIRI = 2;
    static constexpr int STEP_BUTTON_ANIM = 100;
    /// Lasts one frame, in which the game screen shows both arrows.
    static constexpr int STEP_BUTTON_CHANGE = 101;
    static constexpr int SCREEN_TRAIL = 1;
    static constexpr int SCREEN_GATE = 2;
    static constexpr int SCREEN_RIVER = 3;
    static constexpr int REACHED_RIVER = 1;
    // Frame 2 of both `kirikabu` and `mob`, shown once their item is gone.
    static constexpr int FRAME_TAKEN = 2;
    static constexpr const char* RIVER_SOUND = "SE_RIVER_LOOP";

    void setDefault() {
        // The checkpoint counts on a retry only; a first play begins with just the right arrow.
        if (isRetry() && checkpoint() == REACHED_RIVER) return resumeAtRiver();
        rightBtnOnFlg = true;
    }

    // Leaves the stage as if the rice ball had been taken and set. The axe is not handed over
    // here; the left arrow leads back to screen 1, where it is found.
    void resumeAtRiver() {
        playSE(RIVER_SOUND);
        leftBtnOnFlg = true;
        // Without this, a walk back to screen 2 would turn the right arrow off, and with the rice
        // ball's area hidden there would be no way to open it again.
        isSetOnigiriButton = true;
        hide({hitArea_onigiri, button_shadow});
        mob.gotoAndStop(FRAME_TAKEN);
    }

    void takeAxe() {
        kirikabu.gotoAndStop(FRAME_TAKEN);
        getItem(ITEM_ONO);
    }

    void takeOnigiri() {
        mob.gotoAndStop(FRAME_TAKEN);
        getItem(ITEM_ONIGIRI);
    }

    void setOnigiri() {
        playSE("SE_SASA");
        button_shadow.hide();
        // The right arrow is already off since the arrival on screen 2, so the player stays here
        // while the animation plays.
        leftBtnOffFlg = true;
        playStepWithBarDown(STEP_BUTTON_ANIM, button_animation, [this] { openWay(); });
    }

    void openWay() {
        isSetOnigiriButton = true;
        // The detour through step 101 brings back the arrows that were turned off; going straight
        // to `STEP_GAME` would skip the frame in which they are shown.
        runStep(STEP_BUTTON_CHANGE, [this] {
            button_animation.hide();
            _step = STEP_GAME;
        });
    }

    void armTeacher() {
        gotoBad(1, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_teacher, normal_bear, normal_mobChilds},
                    .play = {bad1Anim},
                    .wait = seconds(0.5)});
    }

    void throwNest() {
        // No wait is given, so the result is requested as soon as the clip reaches its label.
        gotoBad(2, {.sound = "SE_GASAGASA",
                    .hide = {normal_ojo, normal_teacher, normal_bear, normal_mobChilds, hachinosu},
                    .play = {bad2Anim},
                    .until = "GOTO_RESULT"});
    }

    void clutchStraw() {
        // `normal_blue` has been playing since `_start` and is dealt with here, as the ending's
        // own list hides only `wara`.
        resetSymbol({normal_blue});
        gotoBad(3, {.sound = "SE_CHAR_TAP", .hide = {wara}, .play = {bad3Anim}, .wait = seconds(1)});
    }

    void fellTree() {
        resetSymbol({normal_blue, river});
        // Runs in two parts: `clearAnim` up to its label, then the fade to `clear_after`, whose
        // last frame is followed by 1.5 seconds before the result. With no fade-out and an empty
        // music name, the music in progress carries on.
        gotoClear({.sound = "SE_SASA",
                   .hide = {wara, tree_3men, bridge},
                   .play = {clearAnim},
                   .until = "GOTO_RESULT",
                   .after = AfterScene{
                       .clip = clear_after, .wait = seconds(1.5), .fadeMusic = false, .music = "", .onCovered = [this] {
                           // Hidden under the full cover, so that it does not vanish in sight or
                           // lie over the next scene.
                           clearAnim.hide();
                       }}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& normal_bear = clip("normal_bear");
    Clip& normal_mobChilds = clip("normal_mobChilds");
    Clip& normal_blue = clip("normal_blue");
    Clip& mob = clip("mob");
    Clip& kirikabu = clip("kirikabu");
    Clip& hachinosu = clip("hachinosu");
    Clip& button_shadow = clip("button_shadow");
    Clip& wara = clip("wara");
    Clip& bridge = clip("bridge");
    Clip& tree_3men = clip("tree_3men");
    Clip& river = clip("river");
    Clip& button_animation = clip("button_animation");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    Clip& hitArea_onigiri = clip("hitArea_onigiri");

    // Set by the drop on the rock or by a retry at the river, and never cleared.
    bool isSetOnigiriButton = false;
};

// The counts match the item numbers 1 and 2 and the bad endings 1 to 3 used above.
const auto registration = Registration::of<STAGE_BEAR>("BEAR", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
