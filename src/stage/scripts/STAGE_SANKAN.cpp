/*
 * Leads the player through a classroom and a car park, using the two-area base class for the
 * passage between them. In the classroom, taps step the blue butler through his poses until the
 * curtain can be opened, which brings up the button to the outside. Outside, each movable car is
 * tapped away, and `gameFrame` swaps it for its parked clip when its drive ends. Once both parked
 * clips are visible the same method starts the clear. The first visit outside saves a checkpoint,
 * from which `_start` can resume. Premature taps in either area go to `fail`.
 */
#include <array>

#include "stage/TwoAreaScript.h"
#include "tarnkit/utility/Device.h"

namespace stage {
namespace {

/// Stage 20, 今日は参観日. Everybody's parents have come but the young lady's. Behind the blue butler and the curtain
/// lies the car park, where their limousine finds no room until two cars are moved.
class STAGE_SANKAN final : public TwoAreaScript {
public:
    using TwoAreaScript::TwoAreaScript;

    void _start() override {
        initAnimation({openingAnim_2men, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, clear_after, anim_cartain,
                       normal_arm, space});
        disableTap(pupils);
        disableTap(neighbours);
        disableTap(arrival);
        disableTap({normal_osana_father, clip("mob_adult1"), clip("mob_adult2"), normal_blue, clip("window"),
                    normal_cartain, up_mark, up_mark_shadow});
        hide({hitArea_cartain, up_mark});
        space.show();
        playAnimationAll({normal_arm});
        // Brings his body, his arm and the three areas that depend on the pose into agreement
        // before play.
        setBluePose(1);
        // Shifts the button by half the display's bottom adjustment: an adjustment of 40 moves it
        // by 20.
        button_inside.setY(button_inside.y() + tarnkit::Device::display().adjustBottom() / 2);

        declareAreaButtons();
        declareClassroom();
        declareCarPark();
        declareLabels();

        // Has to follow the set-up above, because resuming overrides the first pose and the hidden
        // marker that a fresh start has just set.
        if (checkpoint() > 0) resumeInCarPark();
        _step = STEP_GAME;
    }

private:
    /// A car that is carried to a free bay, where it becomes a parked one.
    struct MovableCar {
        // The clip that drives away. When it has finished, `parked` takes its place, and only then
        // may `parkedArea` be tapped.
        Clip& move;
        Clip& moveArea;
        Clip& parked;
        Clip& parkedArea;
    };

    static constexpr int STEP_OPENING_2MEN = 100;
    // Reached from pose 1 after three taps. It is the pose that frees the curtain and also exposes
    // him to takePhoto().
    static constexpr int LAST_POSE = 4;
    static constexpr int CAR_COUNT = 4;
    // Any checkpoint above 0 makes _start() resume in the car park.
    static constexpr int REACHED_OUTSIDE = 1;

    void declareClassroom() {
        onTap({clip("hitArea_ojo")}, [this] { readEssay(); }).when(inside());
        onTap({clip("hitArea_osana")}, [this] { envyOsana(); }).when(inside());
        onTap({hitArea_blue}, [this] { nextBluePose(); }).when(inside());
        onTap({hitArea_blue_down}, [this] { takePhoto(); }).when(inside());
        onTap({hitArea_cartain}, [this] { openCurtain(); }).when(inside());
    }

    void declareCarPark() {
        onTap({hitArea_space}, [this] { squeezeIn(); }).when(outside());
        // Shows all four numbered cars and binds their areas. The loop after it hides numbers 2
        // and 4 again until they have been carried there, so the two loops must keep this order.
        for (int carNo = 1; carNo <= CAR_COUNT; ++carNo) {
            Clip& car = clip("car" + std::to_string(carNo));
            Clip& area = clip("hitArea_car" + std::to_string(carNo));
            initAnimation({car});
            car.show();
            // Collected so that carryAway() can switch off all the parked cars together.
            parkedAreas.push_back(area);
            // `car` is itself a reference, so the capture binds to the clip and outlives this pass
            // of the loop.
            onTap({area}, [this, &car] { rock(car); }).when(outside());
        }
        for (const MovableCar& car : movableCars) {
            initAnimation({car.move});
            car.move.show();
            hide({car.parked, car.parkedArea});
            // Captures an element of the movableCars member, which lives as long as the script
            // does.
            onTap({car.moveArea}, [this, &car] { carryAway(car); }).when(outside());
        }
    }

    void declareLabels() {
        labelSounds({"SE_CARTAIN",
                     "SE_BASHI_SMALL",
                     "SE_RISSEKI",
                     "SE_NOTICE",
                     "SE_MANUKE",
                     "SE_NYU",
                     "SE_HIKIZURI",
                     "SE_JARI",
                     "SE_ATTACK_HEAVY",
                     "SE_CAR_STOP2",
                     "SE_CAR_START",
                     "SE_CAMERA_ONE",
                     "SE_CAMERA_LOOP",
                     "SE_DASH_MANY",
                     "SE_HAKUSHU",
                     "SE_PACHI",
                     "SE_KIRA_LIGHT",
                     "SE_KIRAN",
                     "SE_BUKIMI",
                     "SE_ROLLER",
                     "SE_SASA",
                     "STOP_SE_CAR_START",
                     "STOP_SE_CAMERA_LOOP",
                     "STOP_SE_DASH_MANY",
                     "STOP_SE_HAKUSHU"});
        // Several labels share one sound, so each group is mapped to a single name.
        labelAliases({"SE_BASA", "SE_BASA_1", "SE_BASA_2"}, "SE_BASA");
        labelAliases({"SE_CAMERA_TWO", "SE_CAMERA_TWO_2", "SE_CAMERA_TWO_3"}, "SE_CAMERA_TWO");
        onLabel("arm_stop", [this] { normal_arm.stop(); });
        onLabel("arm_visible", [this] { normal_arm.hide(); });
    }

    void resumeInCarPark() {
        playAnimationAll({space});
        resumeOutside();
        // The last pose shows the curtain's area again, so removeCurtain() has to come after it.
        // The curtain clip is then put on its last frame, as though it had been opened in play.
        setBluePose(LAST_POSE);
        removeCurtain();
        showFrame(anim_cartain, anim_cartain.totalFrames());
    }

    // Keeps the pose and the areas in step: exactly one of the two areas on the butler is visible
    // at a time. Pose 3 leaves hitArea_blue up and the curtain closed to taps; pose 4 swaps it for
    // hitArea_blue_down and adds hitArea_cartain.
    void setBluePose(int pose) {
        bluePoseStep = pose;
        normal_blue.gotoAndStop(pose);
        normal_arm.clip("mc").gotoAndStop(pose);
        hitArea_blue.setVisible(pose < LAST_POSE);
        hitArea_blue_down.setVisible(pose == LAST_POSE);
        hitArea_cartain.setVisible(pose == LAST_POSE);
    }

    // Needs no upper limit of its own: the step from 3 to 4 hides the area that calls it.
    void nextBluePose() {
        playSE("SE_BASA");
        setBluePose(bluePoseStep + 1);
    }

    // Shared by opening and resuming, so both leave the same clips hidden and the marker showing.
    void removeCurtain() {
        hide({hitArea_cartain, normal_cartain, up_mark_shadow});
        up_mark.show();
    }

    // Runs once without once(), since removeCurtain() hides the area that was tapped.
    void openCurtain() {
        playSE("SE_CARTAIN");
        removeCurtain();
        button_outside.show();
        playAnimationAll({anim_cartain});
    }

    // Holds the player inside while the curtain is still moving. On a resumed stage the clip rests
    // on its last frame.
    bool mayGoOutside() const override { return !anim_cartain.isPlaying(); }

    void discoverOutside() override {
        // Saved before the opening clip starts, so the progress does not depend on watching it to
        // the end.
        setCheckpoint(REACHED_OUTSIDE);
        // The limousine, its bubble and the fence are out of sight during the opening clip and
        // come back with the way inside when it ends.
        hide(arrival);
        playStep(STEP_OPENING_2MEN, openingAnim_2men, [this] {
            openingAnim_2men.hide();
            show(arrival);
            button_inside.show();
            playAnimationAll({space});
        });
    }

    // Later visits skip the opening and run the space clip from its "light" label.
    void revisitOutside() override { playFrom(space, "light"); }

    void rock(Clip& car) {
        // A car already rocking ignores further taps, so neither its motion nor the sound
        // restarts.
        if (car.isPlaying()) return;
        playSE("SE_ROLLER");
        playAnimationAll({car});
    }

    // Counts a car when it sets off, not when it arrives. The first tap makes the count 1 and
    // returns; the second makes it 2, and from then on the player can neither go inside, try the
    // space nor rock a parked car while the last one is still driving.
    void carryAway(const MovableCar& car) {
        playSE("SE_SASA");
        car.moveArea.hide();
        playAnimationAll({car.move});
        ++setCarCnt;
        if (!areAllCarsUnderWay()) return;
        hide({button_inside, hitArea_space});
        hide(parkedAreas);
    }

    // std::ssize gives a signed size, so it compares with the int counter without a signedness
    // mismatch.
    bool areAllCarsUnderWay() const { return setCarCnt == std::ssize(movableCars); }

    void gameFrame() override {
        bool isRoomMade = true;
        for (const MovableCar& car : movableCars) {
            if (isFinishedAnimation(car.move)) {
                car.move.hide();
                car.parked.show();
                // A car that parks while the other still waits may be rocked. If both have set
                // off, its area stays hidden, which preserves what carryAway() switched off.
                car.parkedArea.setVisible(!areAllCarsUnderWay());
            }
            // Stays true only if both cars are parked, in whichever order they were tapped.
            isRoomMade = isRoomMade && car.parked.visible();
        }
        // The parked cars remain visible afterwards, so the step is tested too; otherwise the
        // clear would be started again on later calls.
        if (isRoomMade && _step == STEP_GAME) parkLimousine();
    }

    void readEssay() {
        hide(pupils);
        hide(neighbours);
        fail(1, {.hide = {up_mark, normal_arm}, .play = {bad1Anim}, .wait = seconds(0.5)});
    }

    void envyOsana() {
        hide(pupils);
        hide(neighbours);
        fail(2, {.hide = {up_mark, normal_arm, normal_osana_father}, .play = {bad2Anim}, .wait = seconds(0.5)});
    }

    void squeezeIn() { fail(3, {.hide = arrival, .play = {bad3Anim}, .wait = seconds(0.5)}); }

    // Available only in the last pose, where his own area has given way to the lower one. The
    // neighbours stay in view, unlike in the two other classroom endings.
    void takePhoto() {
        hide(pupils);
        fail(4, {.sound = "SE_CAMERA_TWO", .hide = {up_mark, normal_blue}, .play = {bad4Anim}, .wait = seconds(0.5)});
    }

    void parkLimousine() {
        clearAndReturn({.sound = "SE_CHAR_TAP",
                        .hide = {up_mark, fukidashi, limousine},
                        .play = {clearAnim},
                        .wait = seconds(1.5)},
                       clear_after, seconds(1));
    }

    Clip& normal_osana_father = clip("normal_osana_father");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_arm = clip("normal_arm");
    Clip& normal_cartain = clip("normal_cartain");
    Clip& anim_cartain = clip("anim_cartain");
    Clip& up_mark = clip("up_mark");
    Clip& up_mark_shadow = clip("up_mark_shadow");
    Clip& openingAnim_2men = clip("openingAnim_2men");
    Clip& limousine = clip("limousine");
    Clip& fukidashi = clip("fukidashi");
    Clip& space = clip("space");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& hitArea_blue_down = clip("hitArea_blue_down");
    Clip& hitArea_cartain = clip("hitArea_cartain");
    Clip& hitArea_space = clip("hitArea_space");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    // Each pupil goes with a desk and a chair, so hiding the group leaves no furniture behind an
    // ending's clip.
    const Clips pupils{clip("normal_ojo"),   clip("desk_ojo"),   clip("chair_ojo"),
                       clip("normal_osana"), clip("desk_osana"), clip("chair_osana")};
    const Clips neighbours{clip("mob_child_front"), clip("mob_child_behind")};
    const Clips arrival{limousine, fukidashi, clip("fence")};
    // The parked halves are cars 2 and 4 of the numbered row, the same names that declareCarPark()
    // binds for rocking.
    const std::array<MovableCar, 2> movableCars{{
        {clip("car_move2"), clip("hitArea_car_move_2"), clip("car2"), clip("hitArea_car2")},
        {clip("car_move4"), clip("hitArea_car_move_4"), clip("car4"), clip("hitArea_car4")},
    }};
    // Empty until declareCarPark() fills it, with one area for each numbered car.
    Clips parkedAreas;
    int bluePoseStep = 1;
    // Cars that have set off, including those still driving.
    int setCarCnt = 0;
};

// The count matches the fail() numbers 1 to 4; the stage declares no items.
const auto registration = Registration::of<STAGE_SANKAN>("SANKAN", {.badEndings = 4});

}  // namespace
}  // namespace stage
