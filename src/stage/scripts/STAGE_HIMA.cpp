/*
 * Plays a stage split into an inside and an outside area, with each tap or drop accepted only in
 * its own area. The clear needs two things done outside, in either order: the ball kicked, which
 * moves teacherStep on, and the phone taken from the box behind the window. Dropping the phone on
 * the blue butler then reads teacherStep to choose between the clear and a bad ending. The book,
 * the phone given to the young lady, and a tap on the butler after the kick each lead to a bad
 * ending of their own.
 */
#include "stage/TwoAreaScript.h"

namespace stage {
namespace {

/// Stage 26, 退屈な昼休み. The young lady is bored, because outside the teacher is scolding the blue butler. With his
/// confiscated smartphone he can get away, once the ball has turned the teacher's back.
class STAGE_HIMA final : public TwoAreaScript {
public:
    using TwoAreaScript::TwoAreaScript;

    void _start() override {
        initAnimation({openingAnim, openingAnim_2men, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, clear_after,
                       anim_ball, clip("anim_teacher_hatena")});
        disableTap({normal_ojo, normal_osana, normal_blue, normal_teacher, normal_ball, desk, chair_ojo, chair_osana,
                    zukan, window_room, window_box_glass, window_box_haikei, window_phone_glass,
                    clip("window_phone_haikei"), phone});
        // Each of these waits for its moment: the two men for discoverOutside, hitArea_box for
        // openWindow, and hitArea_blue for the end of the ball's clip.
        hide({normal_blue, normal_teacher, hitArea_box, hitArea_blue});

        declareAreaButtons();
        onTap({clip("hitArea_zukan")}, [this] { lookAtBook(); }).once().when(inside());
        onDrop(ITEM_PHONE, clip("swipeHitArea_ojo"), [this] { givePhoneToOjo(); }).when(inside());

        onTap({clip("hitArea_ball")}, [this] { kickBall(); }).once().when(outside());
        onTap({hitArea_blue}, [this] { sneakAway(); }).once().when(outside());
        onTap({clip("hitArea_window")}, [this] { openWindow(); }).once().when(outside());
        onTap({hitArea_box}, [this] { searchBox(); }).when(outside());
        // One drop with two outcomes, decided when it happens. The same phone fails before the
        // ball has been kicked and clears the stage after it.
        onDrop(ITEM_PHONE, clip("swipeHitArea_blue"), [this] {
            teacherStep == TEACHER_DISTRACTED ? callStaffRoom() : getCaught();
        }).when(outside());

        labelSounds({"SE_CHA",
                     "SE_WINDOW_GARASU",
                     "SE_NIGERU",
                     "SE_ATACK",
                     "SE_NYU",
                     "SE_BARIKAN_ZAKU",
                     "SE_SASA",
                     "SE_GOKURI",
                     "SE_BASA",
                     "SE_WALK2",
                     "SE_MANUKE",
                     "SE_WALK2_LOOP3",
                     "SE_HIRAMEKI",
                     "SE_CALL_NAISEN",
                     "SE_JUWAKI",
                     "SE_PACHI",
                     "SE_LAUGH",
                     "SE_CHAIR_WOOD",
                     "SE_BUKIMI",
                     "SE_PHONE_CALL",
                     "SE_HATENA",
                     "SE_PAPER_BOX",
                     "SE_JARI",
                     "SE_PUNYON",
                     "SE_BASHI_SMALL",
                     "SE_NOTICE",
                     "STOP_SE_WALK2_LOOP3",
                     "STOP_SE_CALL_NAISEN",
                     "STOP_SE_PHONE_CALL"});
        labelAliases({"SE_NOTICE_1", "SE_NOTICE_2"}, "SE_NOTICE");

        startWith({.clip = openingAnim, .wait = 10, .replaces = {normal_ojo, button_outside}});
    }

private:
    // Moves forward once, in kickBall. The tap on the ball is accepted a single time and nothing
    // sets the step back.
    enum TeacherStep { TEACHER_SCOLDING, TEACHER_DISTRACTED };
    // The values are frame numbers of window_box_haikei, which is why they begin at 1. searchBox
    // compares them with currentFrame().
    enum BoxFrame { BOX_CLOSED = 1, BOX_OPEN, BOX_EMPTY };

    static constexpr int ITEM_PHONE = 1;
    static constexpr int STEP_OPENING_2MEN = 100;
    static constexpr int STEP_BALL_MOVE_ANIM = 101;
    static constexpr int OPEN_WINDOW_FRAME = 2;

    // The two men and the button back inside appear together only when the clip has ended, so the
    // still pictures do not show beside the clip's figures.
    void discoverOutside() override {
        playSE("SE_WALK2_LOOP3");
        playStepWithBarDown(STEP_OPENING_2MEN, openingAnim_2men, [this] {
            openingAnim_2men.hide();
            show({normal_teacher, normal_blue, button_inside});
        });
    }

    // The step changes and hitArea_blue appears only in the callback, once the ball's clip is
    // over. anim_ball is not hidden then: it stays as the picture of the scene in place of the
    // ball and both men. That is why the endings that come after the kick hide anim_ball.
    void kickBall() {
        hide({clip("hitArea_phone"), normal_ball, normal_teacher, normal_blue});
        // Dimmed for the length of the clip. The callback must undo it, or the button back inside
        // would stay dimmed.
        setDimmed(button_inside, true);
        playStepWithBarDown(STEP_BALL_MOVE_ANIM, anim_ball, [this] {
            teacherStep = TEACHER_DISTRACTED;
            hitArea_blue.show();
            setDimmed(button_inside, false);
        });
    }

    // Showing hitArea_box here is what makes the box reachable, so the window has to be opened
    // before the phone can be found.
    void openWindow() {
        playSE("SE_WINDOW_GARASU");
        hitArea_box.show();
        showFrame(window_box_glass, OPEN_WINDOW_FRAME);
    }

    // Keeps no state of its own and reads the box's frame instead. The first tap finds frame 1,
    // moves to frame 2 and returns; the second finds frame 2, moves to frame 3 and gives the
    // phone. The area is hidden on that second tap, so a third cannot give another phone.
    void searchBox() {
        if (window_box_haikei.currentFrame() == BOX_CLOSED) {
            playSE("SE_PAPER_BOX");
            showFrame(window_box_haikei, BOX_OPEN);
            return;
        }
        hitArea_box.hide();
        showFrame(window_box_haikei, BOX_EMPTY);
        getItem(ITEM_PHONE);
    }

    void lookAtBook() {
        fail(1, {.sound = "SE_CHAR_TAP",
                 .hide = {normal_ojo, normal_osana, desk, chair_ojo, chair_osana, zukan, window_room},
                 .play = {bad1Anim},
                 .wait = seconds(0.5)});
    }

    // Can be reached only after kickBall has shown hitArea_blue, so the picture to remove is
    // anim_ball and not the separate figures.
    void sneakAway() { fail(2, {.sound = "SE_CHAR_TAP", .hide = {anim_ball}, .play = {bad2Anim}, .wait = seconds(2)}); }

    // Does not depend on teacherStep: once the phone has been found, giving it to her fails
    // whether or not the ball was kicked.
    void givePhoneToOjo() {
        fail(3, {.sound = "SE_CHA", .hide = {normal_ojo, desk}, .play = {bad3Anim}, .wait = seconds(2)});
    }

    // Runs only while the teacher is still scolding, when both men are drawn by their own clips.
    // These are therefore hidden here instead of anim_ball.
    void getCaught() {
        fail(4, {.sound = "SE_CHA", .hide = {normal_blue, normal_teacher}, .play = {bad4Anim}, .wait = seconds(2)});
    }

    // Plays the clear clip first and then clear_after, each with its own wait. The men need no
    // hiding, because kickBall has already replaced them with anim_ball.
    void callStaffRoom() {
        clearAndReturn({.sound = "SE_CHA",
                        .hide = {anim_ball, phone, window_phone_glass},
                        .play = {clearAnim},
                        .wait = seconds(1.5)},
                       clear_after, seconds(2));
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_osana = clip("normal_osana");
    Clip& desk = clip("desk");
    Clip& chair_ojo = clip("chair_ojo");
    Clip& chair_osana = clip("chair_osana");
    Clip& zukan = clip("zukan");
    Clip& window_room = clip("window_room");
    Clip& openingAnim_2men = clip("openingAnim_2men");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_ball = clip("normal_ball");
    Clip& anim_ball = clip("anim_ball");
    Clip& window_box_glass = clip("window_box_glass");
    Clip& window_box_haikei = clip("window_box_haikei");
    Clip& phone = clip("phone");
    Clip& window_phone_glass = clip("window_phone_glass");
    Clip& hitArea_box = clip("hitArea_box");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    TeacherStep teacherStep = TEACHER_SCOLDING;
};

// One item, and four bad endings to match the numbers 1 to 4 passed to fail.
const auto registration = Registration::of<STAGE_HIMA>("HIMA", {.items = 1, .badEndings = 4});

}  // namespace
}  // namespace stage
