/*
 * Plays a two-room stage in which the opening, the descent and a retry all lead to setDefault,
 * which hands control to the player. In the room the closet leads on, while the phone ends the
 * game. openCloset goes through descend, a step that waits for both a fade and a clip, into the
 * hideout. There isSetLight, raised by giveLight, decides which ending the box gives and which
 * clip the switch plays. areaNo says which room's taps count, so it has to change together with
 * the picture.
 */
#include "stage/StageScript.h"
#include "stage/ZoomView.h"

namespace stage {
namespace {

/// Stage 30, お嬢さまがいない！ A ransom note leads the blue butler through the closet into a dark hideout, where a
/// surprise party waits. He must open the box there with a light in his hand, and leave the switch alone.
class STAGE_DOKKIRI final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, openingAnim_2men, clearAnim_1men, zoom_letter, bad1Anim, bad2Anim, bad3Anim_noLight,
                       bad3Anim_hasLight, clearAnim, bad1_after, bad2_after, bad3_after, clear_after});
        disableTap({normal_blue, normal_blue_2men, clip("normal_ojo"), clip("normal_osana"), desk, closet, item_light,
                    switch_light, door, shadow, clip("trash_front"), trash_behind, item_trash});
        hide({normal_blue, normal_blue_2men});

        // These conditions look at areaNo when they are called, so the taps declared once here
        // follow the player from room to room.
        const auto inRoom = [this] { return areaNo == AREA_ROOM; };
        const auto inHideout = [this] { return areaNo == AREA_AJITO; };
        onTap({hitArea_back}, [this] { closeLetter(); }).inStep(STEP_OP).when([this] { return letter.isOpen(); });
        onTap({hitArea_phone}, [this] { raiseAlarm(); }).once().when(inRoom);
        onTap({clip("hitArea_closet")}, [this] { openCloset(); }).when(inRoom);
        onTap({clip("hitArea_light")}, [this] { takeLight(); }).once().when(inHideout);
        onTap({clip("hitArea_switch")}, [this] { throwSwitch(); }).once().when(inHideout);
        // The flag is read on the tap, not while the stage is being set up, so one hit area can
        // lead to either ending. Both outcomes finish the stage, which is why once() is enough.
        onTap({clip("hitArea_trash")}, [this] { isSetLight ? lookIntoBox() : gropeInBox(); }).once().when(inHideout);
        onDrop(ITEM_LIGHT, clip("swipeHitArea_blue"), [this] { giveLight(); }).when(inHideout);
        declareLabels();

        // On a retry, checkpoint 1 restarts in the hideout and another value restarts in the room;
        // the letter is skipped either way.
        isRetry() ? setDefault(checkpoint() == REACHED_HIDEOUT ? AREA_AJITO : AREA_ROOM) : setOp();
    }

private:
    enum Area { AREA_ROOM, AREA_AJITO };

    static constexpr int ITEM_LIGHT = 1;
    static constexpr int STEP_CLEAR_1MEN = 100;
    static constexpr int REACHED_HIDEOUT = 1;
    // Frame of normal_blue_2men, shown from the moment the light has been handed over.
    static constexpr int HOLDING_LIGHT = 2;
    static constexpr double HIDEOUT_X = 1500;

    void declareLabels() {
        labelSounds({"SE_PAKA",        "SE_PAPER",
                     "SE_SASA",        "SE_LIGHT",
                     "SE_WALK2_LOOP3", "SE_SHOCK",
                     "SE_CHA",         "SE_DENSHI_TAP",
                     "SE_ATENTION1",   "SE_ATENTION2",
                     "SE_GOKURI",      "SE_RUN",
                     "SE_DOG_WAN",     "SE_MANUKE",
                     "SE_CRACKER",     "SE_PAPER_BOX",
                     "SE_BASA",        "SE_PACHI",
                     "SE_CHIIN",       "SE_NYU",
                     "SE_CAMERA_LOOP", "STOP_SE_WALK2_LOOP3",
                     "STOP_SE_RUN",    "STOP_SE_CAMERA_LOOP"});
        labelAliases({"SE_NOTICE", "SE_NOTICE_1", "SE_NOTICE_2"}, "SE_NOTICE");
        labelAliases({"SE_PON"}, "SE_PON_LIGHT");
        // Unlike the labels above, this one changes the music instead of sounding an effect.
        onLabel("CHANGE_BGM", [this] { playBGM("BGM_AFTER"); });
    }

    void setOp() {
        openingAnim.show();
        setDelay(10, [this] { playStep(STEP_OP, openingAnim, [this] { showLetter(); }); });
    }

    void showLetter() {
        playSE("SE_KAKUDAI");
        letter.open();
        // The step stays STEP_OP while the letter is on view, which is what lets the tap for
        // closeLetter through. The action does nothing until finishClosing reports true;
        // setDefault then moves the step on to STEP_GAME.
        runStep(STEP_OP, [this] {
            if (!letter.finishClosing()) return;
            zoom_letter.hide();
            setDefault(AREA_ROOM);
        });
    }

    // Starts the closing and no more; the step set up in showLetter notices when it is done and
    // opens the room.
    void closeLetter() {
        playSE("SE_BUTTON");
        letter.close();
    }

    void setDefault(Area area) {
        // Both openings are hidden because the letter and the descent end in this same method.
        hide({openingAnim, openingAnim_2men});
        showArea(area);
        (area == AREA_ROOM ? normal_blue : normal_blue_2men).show();
        _step = STEP_GAME;
    }

    // Kept apart from setDefault so that arriveInHideout can change the scenery during the fade,
    // before the player gets control back.
    void showArea(Area area) {
        areaNo = area;
        showAreaAt(area == AREA_AJITO ? HIDEOUT_X : 0);
    }

    void openCloset() {
        playSE("SE_PAKA");
        hide({hitArea_phone, closet, normal_blue});
        // The clip and the fade after it share one step number: once the clip is over, the same
        // step gets descend as its new action.
        playStep(STEP_CLEAR_1MEN, clearAnim_1men, [this] {
            fadeMng->fadeStart();
            runStep(STEP_CLEAR_1MEN, [this] { descend(); });
        });
    }

    /// Play goes on once the fade and the hideout's opening are both over, whichever ends first.
    void descend() {
        // Read once, so that the whole pass judges by one value. With FADE_MODE_RETURN the hideout
        // is set up, fadeIsOver is false and the method returns; a later pass finds the fade over
        // and looks at the clip.
        const game::FadeMode mode = fadeMng->GetFadeMode();
        if (mode == FADE_MODE_RETURN) arriveInHideout();
        hear(openingAnim_2men);
        const bool fadeIsOver = mode == FADE_MODE_END || mode == FADE_MODE_NON;
        if (!fadeIsOver || !isFinishedAnimation(openingAnim_2men)) return;
        // Saved when the player takes over in the hideout, so a retry from an earlier moment
        // starts in the room.
        setCheckpoint(REACHED_HIDEOUT);
        setDefault(AREA_AJITO);
    }

    void arriveInHideout() {
        // The footsteps are loops begun by the walking clip, so they have to be stopped by hand
        // when that clip is taken away.
        stopSounds(footsteps);
        clearAnim_1men.hide();
        playAnimationAll({openingAnim_2men});
        showArea(AREA_AJITO);
    }

    void takeLight() {
        item_light.hide();
        getItem(ITEM_LIGHT);
    }

    // Changes the picture and the flag together: gropeInBox, lookIntoBox and the clip in
    // throwSwitch depend on the flag, and the player sees the frame.
    void giveLight() {
        playSE("SE_CHA");
        normal_blue_2men.gotoAndStop(HOLDING_LIGHT);
        isSetLight = true;
    }

    void raiseAlarm() {
        gotoBad(1, {.sound = "SE_DENSHI_TAP",
                    .hide = {desk, normal_blue},
                    .play = {bad1Anim},
                    .after = AfterScene{
                        .clip = bad1_after, .wait = seconds(1.5), .fadeMusic = false, .music = "", .stop = footsteps}});
    }

    void gropeInBox() {
        gotoBad(2, {.sound = "SE_SASA",
                    .hide = {item_trash, normal_blue_2men},
                    .play = {bad2Anim},
                    .after = AfterScene{.clip = bad2_after, .wait = seconds(1), .music = "", .stop = footsteps}});
    }

    // Ends badly with or without the light. The flag picks the clip that matches what the butler
    // holds: true gives bad3Anim_hasLight, false gives bad3Anim_noLight.
    void throwSwitch() {
        gotoBad(3, {.sound = "SE_LIGHT",
                    .hide = {shadow, trash_behind, switch_light, door, normal_blue_2men},
                    .play = {isSetLight ? bad3Anim_hasLight : bad3Anim_noLight},
                    .after = AfterScene{.clip = bad3_after,
                                        .wait = seconds(4),
                                        .music = "BGM_DISCO",
                                        .stop = footsteps,
                                        .waitFrom = FADE_MODE_ANIMSTART,
                                        .onCovered = [this] { playSE("SE_KANSEI"); }}});
    }

    // Reached when giveLight came before the tap on the box; the same tap without the light goes
    // to gropeInBox.
    void lookIntoBox() {
        gotoClear(
            {.sound = "SE_SASA",
             .hide = {item_trash, normal_blue_2men},
             .play = {clearAnim},
             .wait = seconds(1.5),
             .after = AfterScene{
                 .clip = clear_after, .wait = seconds(2), .music = "", .stop = footsteps, .playAt = FADE_MODE_RETURN}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& zoom_letter = clip("zoom_letter");
    Clip& normal_blue = clip("normal_blue");
    Clip& desk = clip("desk");
    Clip& closet = clip("closet");
    Clip& clearAnim_1men = clip("clearAnim_1men");
    Clip& openingAnim_2men = clip("openingAnim_2men");
    Clip& normal_blue_2men = clip("normal_blue_2men");
    Clip& item_light = clip("item_light");
    Clip& switch_light = clip("switch_light");
    Clip& door = clip("door");
    Clip& shadow = clip("shadow");
    Clip& trash_behind = clip("trash_behind");
    Clip& item_trash = clip("item_trash");
    Clip& hitArea_back = clip("hitArea_back");
    Clip& hitArea_phone = clip("hitArea_phone");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim_noLight = clip("bad3Anim_noLight");
    Clip& bad3Anim_hasLight = clip("bad3Anim_hasLight");
    Clip& clearAnim = clip("clearAnim");
    Clip& bad1_after = clip("bad1_after");
    Clip& bad2_after = clip("bad2_after");
    Clip& bad3_after = clip("bad3_after");
    Clip& clear_after = clip("clear_after");
    // Members are initialised in the order they are declared, so zoom_letter and hitArea_back must
    // stay above this line.
    ZoomView letter{zoom_letter, hitArea_back};
    const Names footsteps{"SE_WALK2_LOOP3", "SE_RUN"};
    Area areaNo = AREA_ROOM;
    bool isSetLight = false;
};

// Initialising this object registers the stage. The numbers have to agree with the class: one
// item, ITEM_LIGHT, and gotoBad called with 1 to 3.
const auto registration = Registration::of<STAGE_DOKKIRI>("DOKKIRI", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
