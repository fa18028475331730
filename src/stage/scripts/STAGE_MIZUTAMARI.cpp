/*
 * Joins two screens: items are found in the car on one and used at the puddle on the other. Taps
 * on the car screen open and close its parts, with two Cupboard objects looking after the door and
 * trunk that hold items. Tapping or dropping at the gate leads straight to an ending, as no
 * progress flag is kept between actions. The arrows stay hidden until the opening is over, which
 * ties the search to the end of startWith.
 */
#include "stage/Cupboard.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 5, 水たまり回避. A puddle lies between the young lady and the school gate. One screen to the right waits the
/// limousine, with a carpet in its trunk.
class STAGE_MIZUTAMARI final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, clearAnim, bad1Anim, bad2Anim, bad3Anim, bad3Anim_behind});
        disableTap(
            {normal_ojo, normal_blue, normal_teacher, car_door_left, clip("car_body"), clip("fence"), clock, saku});
        initSymbol({clip("car_trunk_hard"), clip("car_trunk_easy")});
        // Shows the one trunk that car_trunk was bound to; the other was initialised just above
        // and stays unused for this run.
        car_trunk.show();

        declareGateScreen();
        declareCarScreen();
        declareLabels();

        hideArrows();
        // The right arrow is allowed only by setDefault, so the car screen opens up once the
        // opening has given way to the normal scene.
        startWith({.clip = openingAnim,
                   .wait = 18,
                   .replaces = {normal_ojo, normal_blue},
                   .onShow = [this] { playSE("SE_CAR_STOP_START_LATE"); },
                   .setDefault = [this] { rightBtnOnFlg = true; }});
    }

    void callBackItemGet(int itemNo) override {
        StageScript::callBackItemGet(itemNo);
        // The trunk closes by itself once the carpet has been received. The heels have no such
        // rule, so the right door stays as it is.
        if (itemNo == ITEM_CARPET) trunk.setOpen(false);
    }

private:
    static constexpr int ITEM_HEEL = 1;
    static constexpr int ITEM_CARPET = 2;
    static constexpr int GATE_SCREEN = 1;
    static constexpr int CAR_SCREEN = 2;
    static constexpr int DOOR_CLOSED = 1;
    static constexpr int DOOR_OPEN = 2;
    static constexpr int TRUNK_CLOSED_EMPTY = 4;

    void declareGateScreen() {
        // The puddle and the butler share one rule, and tapping either gives the same ending.
        onTap({clip("hitArea_mizutamari"), clip("hitArea_blue")}, [this] { stepOnBlue(); })
            .once()
            .onScreen(GATE_SCREEN);
        onTap({clip("hitArea_ojo")}, [this] { jump(); }).once().onScreen(GATE_SCREEN);
        onDrop(ITEM_HEEL, clip("swipeHitArea_ojo"), [this] { wearHeels(); }).onScreen(GATE_SCREEN);
        onDrop(ITEM_CARPET, clip("swipeHitArea_blue"), [this] { giveCarpetToBlue(); }).onScreen(GATE_SCREEN);
        onDrop(ITEM_CARPET, clip("swipeHitArea_mizutamari"), [this] { dropCarpetOnPuddle(); }).onScreen(GATE_SCREEN);
    }

    void declareCarScreen() {
        onTap({clip("hitArea_door_left")}, [this] { toggleLeftDoor(); }).onScreen(CAR_SCREEN);
        onTap({clip("hitArea_door_right")}, [this] { toggleRightDoor(); }).onScreen(CAR_SCREEN);
        onTap({clip("hitArea_trunk")}, [this] { toggleTrunk(); }).onScreen(CAR_SCREEN);
        onTap({hitArea_heel}, [this] { take(rightDoor, ITEM_HEEL); }).onScreen(CAR_SCREEN);
        onTap({hitArea_carpet}, [this] { take(trunk, ITEM_CARPET); }).onScreen(CAR_SCREEN);
    }

    void declareLabels() {
        labelSounds({"SE_BASA",        "SE_CHAKUCHI",      "SE_CAR_CLOSE",
                     "SE_CAR_TRUNK",   "SE_CAR_STOP",      "SE_CAR_STOP_START_LATE",
                     "SE_WATER_CLEAR", "SE_WATER_POCHAN",  "SE_TAORERU",
                     "SE_KIRARIN",     "SE_KIRAN",         "SE_SASA",
                     "SE_NOTICE",      "SE_KATAKATA",      "SE_WALK",
                     "SE_NYU",         "SE_SHOCK",         "SE_WALK2_LOOP3",
                     "SE_WALK2",       "SE_MANUKE",        "SE_FALL_SOMETHING",
                     "SE_CHIME_LONG",  "SE_ATAHUTA",       "SE_BASABASA",
                     "SE_GATE_MOVE",   "STOP_SE_CAR_STOP", "STOP_SE_WALK2"});
        labelAliases({"SE_CAR_OPEN_1", "SE_CAR_OPEN_2"}, "SE_CAR_OPEN");
        onLabel("SE_GATE_LOCK", [this] {
            // The moving sound is stopped first, so the lock is not heard over a gate that still
            // rolls.
            stopSE("SE_GATE_MOVE");
            playSE("SE_GATE_LOCK");
        });
    }

    void playDoorSound(bool opens) { playSE(opens ? "SE_CAR_OPEN" : "SE_CAR_CLOSE"); }

    void toggleLeftDoor() {
        // Read before the frame changes, because both the sound and the new frame depend on it:
        // from frame 1 the door goes to 2 with the opening sound, and from 2 back to 1 with the
        // closing one.
        const bool opens = car_door_left.currentFrame() == DOOR_CLOSED;
        playDoorSound(opens);
        car_door_left.gotoAndStop(opens ? DOOR_OPEN : DOOR_CLOSED);
    }

    void toggleRightDoor() {
        rightDoor.toggle();
        // The sound is chosen after the toggle, so isOpen() gives the new state, the opposite
        // order to toggleLeftDoor.
        playDoorSound(rightDoor.isOpen());
    }

    void toggleTrunk() {
        playSE("SE_CAR_TRUNK");
        trunk.toggle();
    }

    void take(Cupboard& from, int itemNo) {
        // The cupboard learns of the loss before the item is given, so the trunk is already empty
        // when callBackItemGet closes it.
        from.takeItem();
        getItem(itemNo);
    }

    void stepOnBlue() {
        gotoBad(1, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, normal_teacher},
                    .play = {bad1Anim},
                    .wait = seconds(0.5)});
    }

    void jump() {
        gotoBad(2, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, normal_teacher},
                    .play = {bad2Anim},
                    .wait = seconds(1.5),
                    .stop = {"SE_ATAHUTA"}});
    }

    void wearHeels() {
        gotoBad(3, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, normal_teacher, clock, saku},
                    .play = {bad3Anim, bad3Anim_behind},
                    .wait = seconds(1)});
    }

    void giveCarpetToBlue() {
        playSE("SE_CHAR_TAP");
        rollOutCarpet();
    }

    void dropCarpetOnPuddle() {
        // Sets clearAnim to the frame for this route before gotoClear plays it. Handing the carpet
        // to the butler skips this and leaves the clip where it was, so both routes share one clip
        // and one ending.
        clearAnim.gotoAndStop("CASE MIZUTAMARI_SWIPE");
        rollOutCarpet();
    }

    void rollOutCarpet() {
        gotoClear({.hide = {normal_ojo, normal_blue, normal_teacher},
                   .play = {clearAnim},
                   .until = "GOTO_RESULT",
                   .stop = {"SE_WALK2_LOOP3"}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& clock = clip("clock");
    Clip& saku = clip("saku");
    Clip& car_door_left = clip("car_door_left");
    /// After a failure a corner of the carpet sticks out.
    Clip& car_trunk = clip(isRetry() ? "car_trunk_easy" : "car_trunk_hard");
    Clip& hitArea_heel = clip("hitArea_heel");
    Clip& hitArea_carpet = clip("hitArea_carpet");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad3Anim_behind = clip("bad3Anim_behind");
    Clip& clearAnim = clip("clearAnim");
    // Members are initialised in the order of their declaration, so both cupboards must stay below
    // the clips that they are given: hitArea_heel here, car_trunk and hitArea_carpet for the
    // trunk.
    Cupboard rightDoor{clip("car_door_right"), hitArea_heel};
    // The third argument is this trunk's own frame for closed and empty; the right door is built
    // without one.
    Cupboard trunk{car_trunk, hitArea_carpet, TRUNK_CLOSED_EMPTY};
};

const auto registration = Registration::of<STAGE_MIZUTAMARI>("MIZUTAMARI", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
