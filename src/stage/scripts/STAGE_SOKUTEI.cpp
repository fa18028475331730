/*
 * Runs a stage on two screens, where three finds must be made in a fixed order before the heel
 * comes within reach. _start binds the taps all at once but hides the areas whose turn has not
 * come, and the end of each find shows what comes next and turns on an arrow. The path is
 * findYellow, findGreen, findPink and then letTeacherRest, which uncovers the heel, the card and
 * the blue butler. The third find sets a checkpoint, from which beginPlay rebuilds the same scene
 * without the finds. A tap on the machine loses from the start.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 22, 身長バトル. The young lady must out-measure her friend. Finding the three butlers who hide in the
/// infirmary wears the teacher out, and the blue butler knows what to do with her high heel.
class STAGE_SOKUTEI final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, clearAnim, bad1Anim, bad2Anim, bad3Anim_normal, bad3Anim_heel, anim_teacher,
                       anim_yellow, anim_green, anim_pink, anim_blue, normal_osana});
        disableTap({normal_ojo, normal_teacher, rest_teacher, normal_yellow, normal_green, normal_pink, normal_blue,
                    clip("bed1"), bed2, machine, partation});
        // Hiding these areas is what keeps the order. The green one waits for findYellow, the pink
        // one for findGreen, and the heel, card and blue ones for letTeacherRest.
        hide({rest_teacher, hitArea_heel, hitArea_card, hitArea_green, hitArea_pink, hitArea_blue});

        declareTaps();
        // The heel is taken on BED_SCREEN but both its targets are on MACHINE_SCREEN, so the
        // player has to change screens in between.
        onDrop(ITEM_HEEL, clip("swipeHitArea_blue"), [this] { giveHeelToBlue(); }).onScreen(MACHINE_SCREEN);
        onDrop(ITEM_HEEL, clip("swipeHitArea_ojo"), [this] { giveHeelToOjo(); }).onScreen(MACHINE_SCREEN);
        labelSounds({"SE_BASA",   "SE_CASTER", "SE_PAPER",  "SE_HIKIZURI", "SE_FALL_SOMETHING",
                     "SE_CHA",    "SE_KIRAN",  "SE_NOTICE", "SE_SASA",     "SE_KATAKATA",
                     "SE_WALK",   "SE_HATENA", "SE_PETA",   "SE_PAKA",     "SE_KIRARIN",
                     "SE_SHAKIN", "SE_PA",     "SE_NYU",    "SE_TAORERU",  "SE_KATAKATA_STOP"});

        hideArrows();
        startWith(
            {.clip = openingAnim, .wait = 10, .replaces = {normal_ojo, normal_osana, machine}, .setDefault = [this] {
                 beginPlay();
             }});
    }

private:
    static constexpr int BED_SCREEN = 1;
    static constexpr int MACHINE_SCREEN = 2;
    static constexpr int ITEM_HEEL = 1;
    static constexpr int STEP_YELLOW_ANIM = 100;
    static constexpr int STEP_GREEN_ANIM = 101;
    static constexpr int STEP_PINK_ANIM = 102;
    static constexpr int CHECKPOINT_ALL_FOUND = 1;
    /// The frame of a hiding place that gives its butler away, and that of the teacher without her heel.
    static constexpr int FRAME_SHOWING = 2;
    static constexpr int FRAME_WITHOUT_HEEL = 2;

    void declareTaps() {
        onTap({hitArea_yellow}, [this] { findYellow(); }).once().onScreen(BED_SCREEN);
        onTap({hitArea_green}, [this] { findGreen(); }).once().onScreen(MACHINE_SCREEN);
        onTap({hitArea_pink}, [this] { findPink(); }).once().onScreen(BED_SCREEN);
        onTap({hitArea_heel}, [this] { takeHeel(); }).once().onScreen(BED_SCREEN);
        onTap({clip("hitArea_machine"), clip("hitArea_ojo")}, [this] { measure(); }).once().onScreen(MACHINE_SCREEN);
        onTap({hitArea_blue}, [this] { letBlueHelp(); }).once().onScreen(MACHINE_SCREEN);
        // This tap and the next can be repeated, so they have no once(), and their handlers turn
        // away a tap that comes while the animation runs.
        onTap({hitArea_card}, [this] { turnCard(); }).onScreen(MACHINE_SCREEN);
        onTap({clip("hitArea_osana")}, [this] { letFriendBoast(); }).onScreen(MACHINE_SCREEN);
    }

    void beginPlay() {
        holdFrame(normal_osana, 1);
        // Without the checkpoint the first find is still to be made, and it lies on BED_SCREEN, to
        // the left.
        if (checkpoint() != CHECKPOINT_ALL_FOUND) {
            leftBtnOnFlg = true;
            return;
        }
        // This is what the three finds leave behind. hitArea_yellow must go because its tap is
        // still unused in this run, while the green and pink areas are hidden since _start.
        hide({normal_yellow, normal_green, normal_pink, bed2, hitArea_yellow});
        // findYellow leaves its scene standing when it ends, unlike the green and pink ones, so
        // the last frame is held here to give the same picture.
        holdFrame(anim_yellow, anim_yellow.totalFrames());
        letTeacherRest();
    }

    // The arrows go off so that the player cannot leave the screen during the scene. `then` has to
    // turn one on again, or the player stays stuck there.
    void find(int step, const std::string& sound, Clip& scene, Action then) {
        playSE(sound);
        hideArrows();
        playStep(step, scene, std::move(then));
    }

    void findYellow() {
        hide({bed2, normal_yellow});
        find(STEP_YELLOW_ANIM, "SE_BASA", anim_yellow, [this] {
            normal_green.gotoAndStop(FRAME_SHOWING);
            hitArea_green.show();
            rightBtnOnFlg = true;
        });
    }

    // The teacher acts in a clip of her own beside the butler's. The end of anim_green ends both:
    // the callback hides anim_teacher wherever it has got to and puts normal_teacher back.
    void findGreen() {
        hide({normal_green, normal_teacher});
        playAnimationAll({anim_teacher});
        find(STEP_GREEN_ANIM, "SE_PAPER", anim_green, [this] {
            hide({anim_green, anim_teacher});
            show({normal_teacher, hitArea_pink});
            normal_pink.gotoAndStop(FRAME_SHOWING);
            leftBtnOnFlg = true;
        });
    }

    void findPink() {
        normal_pink.hide();
        find(STEP_PINK_ANIM, "SE_CASTER", anim_pink, [this] {
            letTeacherRest();
            // Recorded only when the scene is over, so the checkpoint does not stand for a find
            // that is half played.
            setCheckpoint(CHECKPOINT_ALL_FOUND);
        });
    }

    // Reached from the end of findPink and from beginPlay at the checkpoint. Whatever both need
    // belongs here, not in findPink, or a resumed stage would lack it.
    void letTeacherRest() {
        hide({anim_pink, normal_teacher});
        show({rest_teacher, hitArea_heel, hitArea_card, hitArea_blue});
        normal_blue.gotoAndStop(FRAME_SHOWING);
        rightBtnOnFlg = true;
    }

    void takeHeel() {
        isGetHeal = true;
        rest_teacher.gotoAndStop(FRAME_WITHOUT_HEEL);
        getItem(ITEM_HEEL);
    }

    void turnCard() {
        if (isPlayingAnimation(anim_blue)) return;
        playSE("SE_PA");
        playAnimationAll({anim_blue});
        playRefusal(normal_blue, anim_blue);
    }

    void letFriendBoast() {
        // The friend stands and acts in the same clip: beginPlay holds it on frame 1 and a tap
        // plays it from "open". Without this check, quick taps would keep starting it over.
        if (isPlayingAnimation(normal_osana)) return;
        playSE("SE_KAKUDAI");
        playFrom(normal_osana, "open");
    }

    // Hides the two rivals and the machine instead of `people`, so this ending leaves the blue
    // butler in place.
    void measure() {
        gotoBad(1, {.sound = "SE_PAKA",
                    .hide = {normal_ojo, normal_osana, machine},
                    .play = {bad1Anim},
                    .wait = seconds(0.5)});
    }

    void giveHeelToOjo() {
        gotoBad(2, {.sound = "SE_CHAR_TAP", .hide = people, .play = {bad2Anim}, .wait = seconds(1.5)});
    }

    void letBlueHelp() {
        Clip& ending = isGetHeal ? bad3Anim_normal : bad3Anim_heel;
        gotoBad(3, {.sound = "SE_WALK", .hide = people, .play = {ending}, .wait = seconds(1)});
    }

    void giveHeelToBlue() {
        // These two are not part of `people` because bad endings 2 and 3 share that list and leave
        // both standing.
        hide({machine, partation});
        gotoClear({.sound = "SE_CHAR_TAP", .hide = people, .play = {clearAnim}, .wait = seconds(2)});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_osana = clip("normal_osana");
    Clip& machine = clip("machine");
    Clip& partation = clip("partation");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& anim_teacher = clip("anim_teacher");
    Clip& rest_teacher = clip("rest_teacher");
    Clip& normal_yellow = clip("normal_yellow");
    Clip& anim_yellow = clip("anim_yellow");
    Clip& normal_green = clip("normal_green");
    Clip& anim_green = clip("anim_green");
    Clip& normal_pink = clip("normal_pink");
    Clip& anim_pink = clip("anim_pink");
    Clip& normal_blue = clip("normal_blue");
    Clip& anim_blue = clip("anim_blue");
    Clip& bed2 = clip("bed2");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim_normal = clip("bad3Anim_normal");
    Clip& bad3Anim_heel = clip("bad3Anim_heel");
    Clip& clearAnim = clip("clearAnim");
    Clip& hitArea_yellow = clip("hitArea_yellow");
    Clip& hitArea_green = clip("hitArea_green");
    Clip& hitArea_pink = clip("hitArea_pink");
    Clip& hitArea_heel = clip("hitArea_heel");
    Clip& hitArea_card = clip("hitArea_card");
    Clip& hitArea_blue = clip("hitArea_blue");
    // Must stay below the clips it names, since members are initialised in the order of their
    // declaration. anim_blue is listed beside normal_blue so that a card scene does not stay on
    // screen behind an ending.
    const Clips people{normal_ojo, normal_osana, normal_blue, anim_blue};
    bool isGetHeal = false;
};

const auto registration = Registration::of<STAGE_SOKUTEI>("SOKUTEI", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
