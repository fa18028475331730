/*
 * Prepares a ball game whose outcome is settled when the start button is pressed, by who is
 * wearing the gym clothes. The clothes come out of a box behind the window and can go to the
 * butler, who can give them back, or to the friend once the grass around her has been cut. Shears
 * for that appear through a label in an animation after the pipe has burst. Dropping them on the
 * ball ends the stage at once, without the start button. Steps that lead to the friend dim the
 * button until their animation is over.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 24, ハラハラドッジ. The young lady faces two rascals alone, because her friend has no gym clothes and hides
/// in the grass. The start button begins the game with whoever is dressed for it.
class STAGE_DODGE final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation(
            {bad1Anim, bad2Anim, bad3Anim_normal, bad3Anim_taisofuku, clearAnim, clearPrevAnim, staffAnim, anim_glass});
        disableTap({normal_ojo, normal_teacher, normal_warugaki_1, normal_warugaki_2, normal_blue, normal_osana, window,
                    kiretsu, hasami, normal_glass});
        // Each of these waits for an earlier action. The friend's drop area, for one, is shown
        // only when the grass animation has ended.
        hide({hasami, changePuff, hitArea_taisofuku, hitArea_hasami, hitArea_blue, swipeHitArea_osana});

        onTap({clip("hitArea_window")}, [this] { toggleWindow(); });
        onTap({hitArea_taisofuku}, [this] { searchBox(); });
        onTap({clip("hitArea_kiretsu")}, [this] { burstPipe(); }).once();
        onTap({hitArea_hasami}, [this] { takeHasami(); }).once();
        onTap({hitArea_blue}, [this] { undressBlue(); }).once();
        onDrop(ITEM_TAISOFUKU, swipeHitArea_blue, [this] { dressBlue(); });
        onDrop(ITEM_TAISOFUKU, swipeHitArea_osana, [this] { dressOsana(); });
        onDrop(ITEM_HASAMI, clip("swipeHitArea_ball"), [this] { punctureBall(); });
        onDrop(ITEM_HASAMI, clip("swipeHitArea_glass"), [this] { cutGlass(); });

        labelSounds({"SE_SASA", "SE_SWING", "SE_HIKIZURI_JARI1", "SE_HIKIZURI_JARI2", "SE_HIKIZURI_JARI3", "SE_TAORERU",
                     "SE_ATACK1", "SE_ATACK2", "SE_HIT", "SE_NOTICE", "SE_WATER_JAGUCHI"});
        labelSounds({"SE_JARI", "SE_HASAMI", "SE_ZA_SOFT", "SE_KIRARIN", "SE_WINDOW_GARASU", "SE_WARERU", "SE_BUKIMI",
                     "SE_BREATH", "SE_SHOCK", "SE_BASHI", "SE_KUSHAMI"});
        onLabel("SE_WATER_JAGUCHI_STOP", [this] { stopSE("SE_WATER_JAGUCHI_SMALL"); });
        // The shears and their tap area appear together when an animation reaches this label, so
        // neither can be there without the other.
        onLabel("hasami_visible", [this] { show({hasami, hitArea_hasami}); });
        _step = STEP_GAME;
    }

    // The friend is checked first, and the game with her is the only one of the three that clears
    // the stage.
    bool goToStartGame() override {
        setStartBtnShown(false);
        if (isSetTaisofukuOsana) {
            playWithOsana();
        } else if (isSetTaisofukuBlue) {
            playWithBlue();
        } else {
            playAlone();
        }
        return true;
    }

private:
    static constexpr int ITEM_TAISOFUKU = 1;
    static constexpr int ITEM_HASAMI = 2;
    static constexpr int STEP_GLASS_CUT = 101;
    static constexpr int STEP_CLEAR_READY = 102;
    static constexpr int WINDOW_CLOSED = 1;
    static constexpr int BLUE_PLAIN = 1;
    static constexpr int BLUE_DRESSED = 2;

    /// The lost-property box, as the frames of the open window show it.
    enum Box { BOX_CLOSED = 2, BOX_OPEN, BOX_EMPTY };

    void toggleWindow() {
        playSE("SE_WINDOW_GARASU");
        isOpenWindow = !isOpenWindow;
        showWindow();
    }

    void searchBox() {
        // The first tap opens the box and the second takes the clothes. There is no third:
        // showWindow hides the area once the box is empty, and without that the else branch would
        // hand the item out again.
        if (box == BOX_CLOSED) {
            playSE("SE_SASA");
            box = BOX_OPEN;
        } else {
            getItem(ITEM_TAISOFUKU);
            box = BOX_EMPTY;
        }
        showWindow();
    }

    void showWindow() {
        // The Box values are themselves frame numbers: 2 for closed, 3 for open and 4 for empty,
        // while frame 1 is the shut window. Adding a state means adding a frame in the same place.
        window.gotoAndStop(isOpenWindow ? box : WINDOW_CLOSED);
        // A shut window hides the box's area as well. The state of the box is kept meanwhile, so
        // an opened box is still open when the window is opened again.
        hitArea_taisofuku.setVisible(isOpenWindow && box != BOX_EMPTY);
    }

    void burstPipe() {
        // The water goes on sounding until a clip reaches the SE_WATER_JAGUCHI_STOP label, whose
        // handler stops it by this same name.
        playSE("SE_WATER_JAGUCHI_SMALL");
        kiretsu.hide();
        // He goes on mending beside an ending, but puts no shears down in it.
        playAside(staffAnim, {}, InEndings::UNHEARD);
    }

    void takeHasami() {
        hasami.hide();
        getItem(ITEM_HASAMI);
    }

    void dressBlue() {
        playSE("SE_SASA");
        isSetTaisofukuBlue = true;
        playFrom(changePuff, 1);
        normal_blue.gotoAndStop(BLUE_DRESSED);
        // Lets the player take the clothes back, without which they could not reach the friend
        // after being tried on him.
        hitArea_blue.show();
    }

    void undressBlue() {
        playSE("SE_SASA");
        // Cleared before the clothes return to the player, so the start button treats him as
        // undressed from here on.
        isSetTaisofukuBlue = false;
        playFrom(changePuff, 1);
        normal_blue.gotoAndStop(BLUE_PLAIN);
        swipeHitArea_blue.show();
        getItem(ITEM_TAISOFUKU);
    }

    void cutGlass() {
        playSE("SE_HASAMI_FOUR");
        normal_glass.hide();
        // The friend cannot be dressed before the grass has fallen, as her drop area is shown only
        // in this callback.
        delayGameFor(STEP_GLASS_CUT, anim_glass, [this] { swipeHitArea_osana.show(); });
    }

    void dressOsana() {
        playSE("SE_SASA");
        // Set before the animation plays. The dimmed start button is what keeps the game from
        // beginning until clearPrevAnim is done.
        isSetTaisofukuOsana = true;
        hide({normal_osana, normal_blue, anim_glass});
        delayGameFor(STEP_CLEAR_READY, clearPrevAnim);
    }

    /// Plays a step during which the start button is dimmed.
    void delayGameFor(int step, Clip& animation, const Action& then = {}) {
        setDimmed(*startBtn, true);
        // The action is copied into the callback. Its default is a temporary that dies with the
        // call, so a captured reference would dangle. It may be empty, as it is for dressOsana,
        // hence runIfSet.
        playStep(step, animation, [this, then] {
            setDimmed(*startBtn, false);
            runIfSet(then);
        });
    }

    void playAlone() {
        // This ending lasts until its clip reaches a label, where the others wait a fixed time.
        gotoBad(1, {.hide = {normal_blue, normal_ojo, normal_teacher, normal_warugaki_1, normal_warugaki_2},
                    .play = {bad1Anim},
                    .until = "GOTO_RESULT"});
    }

    void playWithBlue() {
        gotoBad(2, {.hide = {normal_blue, normal_ojo, normal_teacher, normal_warugaki_1, normal_warugaki_2},
                    .play = {bad2Anim},
                    .wait = seconds(1)});
    }

    void punctureBall() {
        // The shears start this ending directly and bypass goToStartGame, so the button has to be
        // hidden here too.
        setStartBtnShown(false);
        gotoBad(3, {.hide = {normal_blue, normal_ojo, normal_teacher, normal_warugaki_1, normal_warugaki_2},
                    .play = {isSetTaisofukuBlue ? bad3Anim_taisofuku : bad3Anim_normal},
                    .wait = seconds(1)});
    }

    void playWithOsana() {
        // clearPrevAnim is still showing its last picture from dressOsana and has to be cleared
        // first. The butler is missing from the hide list below because dressOsana has already
        // hidden him.
        resetSymbol({clearPrevAnim});
        gotoClear({.hide = {normal_ojo, normal_teacher, normal_warugaki_1, normal_warugaki_2},
                   .play = {clearAnim},
                   .wait = seconds(1.5)});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_teacher = clip("normal_teacher");
    Clip& normal_warugaki_1 = clip("normal_warugaki_1");
    Clip& normal_warugaki_2 = clip("normal_warugaki_2");
    Clip& normal_blue = clip("normal_blue");
    Clip& changePuff = clip("changePuff");
    Clip& normal_osana = clip("normal_osana");
    Clip& normal_glass = clip("normal_glass");
    Clip& window = clip("window");
    Clip& kiretsu = clip("kiretsu");
    Clip& hasami = clip("hasami");
    Clip& staffAnim = clip("staffAnim");
    Clip& anim_glass = clip("anim_glass");
    Clip& clearPrevAnim = clip("clearPrevAnim");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim_normal = clip("bad3Anim_normal");
    Clip& bad3Anim_taisofuku = clip("bad3Anim_taisofuku");
    Clip& clearAnim = clip("clearAnim");
    Clip& hitArea_taisofuku = clip("hitArea_taisofuku");
    Clip& hitArea_hasami = clip("hitArea_hasami");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& swipeHitArea_blue = clip("swipeHitArea_blue");
    Clip& swipeHitArea_osana = clip("swipeHitArea_osana");

    bool isOpenWindow = false;
    // Kept apart from isOpenWindow so that shutting the window does not lose how far the search
    // has got.
    Box box = BOX_CLOSED;
    bool isSetTaisofukuBlue = false;
    bool isSetTaisofukuOsana = false;
};

const auto registration = Registration::of<STAGE_DODGE>("DODGE", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
