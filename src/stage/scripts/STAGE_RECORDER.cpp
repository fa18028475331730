/*
 * Runs a two-room stage whose only record of where the player stands is whether the `room` clip is
 * visible. `_start` prepares the clips, binds the areas of both rooms and sounds to handlers, and
 * then opens play by setting `_step`. The doors swap the rooms under a black-out. A tap on the
 * wall in the second room sets `isSetYellow`, which changes what the picture in the first room
 * does; that reaction uncovers the book, and dropping the book on the young lady clears the stage.
 * Three other taps lead to bad endings.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 15, 未知の楽器. The young lady has never met a recorder. A fright from the composer's portrait, whose eyes are
/// holes in the wall of the next room, turns up the book that explains it.
class STAGE_RECORDER final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({bad3_after, bad1Anim, bad2Anim, bad3Anim, clearAnim, clearBackAnim, normal_blue, pictureKirakira,
                       wow_blue_book, wow_blue_noting, wow_picture, room_wall_yellow});
        disableTap(
            {normal_ojo, normal_pink, normal_green, normal_teacher, kokuban, door, room_normal_yellow, room_door});
        disableTap(disguise);
        hide({blackFade, hitArea_book, room});
        // Frame 1 is his resting pose; unsettleBlue() starts from frame 2 and changeScreen() puts
        // him back on 1.
        holdFrame(normal_blue, 1);

        declareMusicRoom();
        declarePreparationRoom();

        labelSounds({"SE_NG", "SE_SASA", "SE_NOTICE", "SE_KANSEI", "SE_HATENA", "SE_CHA", "SE_HIRAMEKI", "SE_MANUKE",
                     "SE_SEIKAI", "SE_CHORK", "SE_SHOCK", "SE_FLUTE", "SE_RECORDER", "SE_HIKIZURI", "SE_CHORK_STOP"});
        // One label has to start two sounds here, so it gets a handler of its own.
        onLabel("SE_FAIL", [this] {
            playSE("SE_BREATH");
            playSE("SE_NEIKI");
        });
        onLabel("BGM_OFF", [this] { stopFadeBGM(); });
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_BOOK = 1;
    static constexpr int STEP_SCREEN_CHANGE = 100;
    static constexpr int STEP_WOW_ANIM = 101;
    static constexpr int DOOR_CLOSED = 1;
    static constexpr int DOOR_OPEN = 2;
    // Where `room` is put while it is hidden; on entry changeScreen() moves it back to x 0.
    static constexpr double ROOM_PARKED_X = 880;

    void declareMusicRoom() {
        // The test runs when an area is tapped, not when it is declared. Hiding or showing `room`
        // anywhere therefore also switches which set of areas answers.
        const auto here = [this] { return !room.visible(); };
        onTap({clip("hitArea_kokuban")}, [this] { lecture(); }).once().when(here);
        onTap({clip("hitArea_ojo")}, [this] { playUntaught(); }).once().when(here);
        onTap({clip("hitArea_door")}, [this] { startChangeScreen(); }).when(here);
        // The flag is read at the tap, so one area serves both reactions. It carries no once(),
        // because the harmless reaction may be repeated before the wall has been used.
        onTap({hitArea_picture}, [this] { isSetYellow ? frightenBlue() : unsettleBlue(); }).when(here);
        onTap({hitArea_book}, [this] { takeBook(); }).once().when(here);
        onDrop(ITEM_BOOK, clip("swipeHitArea_ojo"), [this] { playFromBook(); }).when(here);
    }

    void declarePreparationRoom() {
        const auto here = [this] { return room.visible(); };
        onTap({clip("room.room_hitArea_door")}, [this] { startChangeScreen(); }).when(here);
        onTap({room_hitArea_glass}, [this] { standInForOjo(); }).once().when(here);
        onTap({clip("room.room_hitArea_wall")}, [this] { peepThroughWall(); }).once().when(here);
    }

    void gameFrame() override {
        // He is started by playFrom() outside any step, so his clip is listened to here for as
        // long as it runs.
        if (isPlayingAnimation(normal_blue)) hear(normal_blue);
    }

    // Opens both doors, so the caller need not know which side the player is on. The last callback
    // reads `room` afresh and closes only the door of the room then showing. The door left behind
    // keeps its open frame until the player returns through it.
    void startChangeScreen() {
        playSE("SE_DOOR");
        door.gotoAndStop(DOOR_OPEN);
        room_door.gotoAndStop(DOOR_OPEN);
        blackOutStep(
            STEP_SCREEN_CHANGE, blackFade, [this] { changeScreen(); },
            [this] { (room.visible() ? room_door : door).gotoAndStop(DOOR_CLOSED); });
    }

    void changeScreen() {
        // Read before the visibility is flipped, since both the new visibility and the position
        // derive from it. With `room` hidden this is true and x becomes 0; with it showing this is
        // false and x becomes 880.
        const bool entersRoom = !room.visible();
        room.setVisible(entersRoom);
        room.setX(entersRoom ? 0 : ROOM_PARKED_X);
        // Cuts short a reaction left running in the music room. Once frightenBlue() has hidden
        // him, he is left alone.
        if (!entersRoom && normal_blue.visible()) normal_blue.gotoAndStop(1);
    }

    // Hiding the glass area closes the way to bad ending 3, so after this the preparation room
    // offers only its door. The sparkle that starts here belongs to the picture in the other room,
    // where the player must go next.
    void peepThroughWall() {
        isSetYellow = true;
        hide({room_hitArea_glass, room_normal_yellow});
        playAnimationAll({room_wall_yellow, pictureKirakira});
        playSE("SE_JARI");
    }

    void unsettleBlue() {
        // A tap during the reaction is ignored, so it cannot be restarted halfway.
        if (!isPlayingAnimation(normal_blue)) playFrom(normal_blue, 2);
    }

    void frightenBlue() {
        // Hiding the picture's area is what limits this handler to one run, as its declaration has
        // no once().
        hide({hitArea_picture, normal_blue, pictureKirakira});
        playAnimationAll({wow_picture});
        playSE("SE_WINK");
        // The book becomes tappable only at the end of this step, so it cannot be taken while he
        // is still reacting.
        playStep(STEP_WOW_ANIM, wow_blue_book, [this] {
            wow_picture.stop();
            hitArea_book.show();
        });
    }

    void takeBook() {
        wow_blue_book.hide();
        playAnimationAll({wow_blue_noting});
        getItem(ITEM_BOOK);
    }

    void playUntaught() {
        gotoBad(1, {.hide = {normal_ojo, normal_teacher, normal_pink, normal_green},
                    .play = {bad1Anim},
                    .wait = seconds(1),
                    .onResult = musicIn});
    }

    // The one bad ending here that names a label in `.until` and passes no musicIn.
    void lecture() {
        gotoBad(2, {.sound = "SE_SASA",
                    .hide = {normal_blue, wow_blue_book, wow_blue_noting, normal_teacher, kokuban},
                    .play = {bad2Anim},
                    .until = "GOTO_RESULT",
                    .wait = seconds(1.5)});
    }

    void standInForOjo() {
        // Passed as onCovered, because bad3Anim is a child of `room` and bad3_after is not: `room`
        // must stay visible for the first clip and be gone for the second. The music room's door
        // has stood open since the player went through it, so it is closed here as well.
        const auto returnToMusicRoom = [this] {
            hide({room, normal_ojo, normal_teacher, wow_picture});
            door.gotoAndStop(DOOR_CLOSED);
        };
        hide(disguise);
        gotoBad(3, {.hide = {room_normal_yellow, room_wall_yellow},
                    .play = {bad3Anim},
                    .wait = seconds(1),
                    .after = AfterScene{.clip = bad3_after,
                                        .wait = seconds(2),
                                        .fadeMusic = false,
                                        .music = "",
                                        .playAt = FADE_MODE_RETURN,
                                        .watchAt = FADE_MODE_END,
                                        .onCovered = returnToMusicRoom},
                    .onResult = musicIn});
    }

    void playFromBook() {
        gotoClear({.sound = "SE_PAPER",
                   .hide = {normal_ojo, normal_blue, normal_pink, normal_green, normal_teacher, wow_blue_noting},
                   .play = {clearAnim, clearBackAnim},
                   .wait = seconds(1),
                   .onResult = musicIn});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_pink = clip("normal_pink");
    Clip& normal_green = clip("normal_green");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& normal_blue = clip("normal_blue");
    Clip& wow_blue_book = clip("wow_blue_book");
    Clip& wow_blue_noting = clip("wow_blue_noting");
    Clip& wow_picture = clip("wow_picture");
    Clip& pictureKirakira = clip("pictureKirakira");
    Clip& kokuban = clip("kokuban");
    Clip& door = clip("door");
    Clip& hitArea_picture = clip("hitArea_picture");
    Clip& hitArea_book = clip("hitArea_book");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clearBackAnim = clip("clearBackAnim");
    Clip& bad3_after = clip("bad3_after");
    Clip& blackFade = clip("blackFade");
    Clip& room = clip("room");
    Clip& room_normal_yellow = clip("room.room_normal_yellow");
    Clip& room_wall_yellow = clip("room.room_wall_yellow");
    Clip& room_door = clip("room.room_door");
    Clip& room_hitArea_glass = clip("room.room_hitArea_glass");
    Clip& bad3Anim = clip("room.bad3Anim");
    // Four clips handled as one: they ignore taps from the start and vanish together in
    // standInForOjo().
    const Clips disguise{clip("room.room_glass"), clip("room.room_obj1"), clip("room.room_obj2"),
                         clip("room.room_obj3")};
    // Shared by bad endings 1 and 3 and by the clear.
    const Action musicIn = [this] { playFadeBGM("BGM_MAIN"); };
    // Set by peepThroughWall() and not cleared again in this class, so the picture's second
    // reaction stays available from then on.
    bool isSetYellow = false;
};

// Runs during static initialisation. The counts must agree with the class: one ITEM_ constant, and
// gotoBad() numbers 1 to 3.
const auto registration = Registration::of<STAGE_RECORDER>("RECORDER", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
