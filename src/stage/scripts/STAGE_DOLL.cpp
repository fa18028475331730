/*
 * Runs a two-floor stage in which the doll needs two gifts, the dress and the brush, in either
 * order. Scissors from the shelf cut the curtain, the cloth becomes the dress, and the brush is
 * borrowed upstairs. The first gift goes through groomDoll, which sets her new look and shuts off
 * one bad ending; the second goes straight to liftCurse. Scenes run through playScene, which takes
 * the arrows away and then gives back the one that fits the current floor.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 28, 呪いを解いて. The cursed doll only wants to be pretty: make-up from the pink butler upstairs, and a dress
/// that the green butler sews from the curtain.
class STAGE_DOLL final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, clearAnim_dress, clearAnim_brush, bad1Anim, bad2Anim, bad3Anim, bad4Anim,
                       anim_cartain_cut, anim_green_dress, anim_doll_weare, anim_doll_brush, normal_pink, anim_moya});
        disableTap({normal_ojo, normal_blue, normal_green, normal_pink_no_brush, normal_doll, normal_bear,
                    normal_cartain, clip("desk"), clip("chair"), phone, gomibako, shelf});
        hide({normal_pink_no_brush});
        // Puts the doll in the room and her copies inside two endings into the same starting look.
        showLook("normal");
        playAnimationAll({normal_pink, anim_moya});

        declareDownstairs();
        declareUpstairs();
        declareSounds();

        // No arrow is offered during the opening; setDefault switches the first one on.
        hideArrows();
        startWith({.clip = openingAnim, .replaces = {normal_ojo}, .setDefault = [this] { setDefault(); }});
        setBGMFlag = true;
    }

private:
    static constexpr int ITEM_HASAMI = 1;
    static constexpr int ITEM_CARTAIN_CLOTH = 2;
    static constexpr int ITEM_DRESS = 3;
    static constexpr int ITEM_BRUSH = 4;
    static constexpr int STEP_CARTAIN_CUT_ANIM = 100;
    static constexpr int STEP_GREEN_DRESS_ANIM = 101;
    static constexpr int STEP_DOLL_WEAR_ANIM = 102;
    static constexpr int STEP_DOLL_BRUSH_ANIM = 103;
    static constexpr int UPSTAIRS = 1;
    static constexpr int DOWNSTAIRS = 2;
    // Frames of the shelf clip, which also serve as its state: useShelf reads the current frame to
    // decide what a tap means.
    static constexpr int SHELF_CLOSED = 1;
    static constexpr int SHELF_WITH_HASAMI = 2;
    static constexpr int SHELF_EMPTY = 3;
    static constexpr int BLUE_HOPEFUL = 2;

    void declareDownstairs() {
        onTap({clip("hitArea_doll")}, [this] { scoldDoll(); }).once().onScreen(DOWNSTAIRS);
        onTap({hitArea_blue}, [this] { throwDollAway(); }).once().onScreen(DOWNSTAIRS);
        // The telephone and the young lady lead to the same ending, so they share one action.
        onTap({clip("hitArea_phone"), clip("hitArea_ojo")}, [this] { callExorcist(); }).once().onScreen(DOWNSTAIRS);
        // Not limited to one tap, since the shelf can be opened, emptied and closed again.
        onTap({clip("hitArea_shelf")}, [this] { useShelf(); }).onScreen(DOWNSTAIRS);
        onDrop(ITEM_HASAMI, clip("swipeHitArea_bear"), [this] { cutBear(); }).onScreen(DOWNSTAIRS);
        // The dress and the brush are dropped on the same area, so it has to stay in place after
        // the first gift or the second could not be given.
        onDrop(ITEM_DRESS, swipeHitArea_doll, [this] { dressDoll(); }).keepArea().onScreen(DOWNSTAIRS);
        onDrop(ITEM_BRUSH, swipeHitArea_doll, [this] { makeUpDoll(); }).keepArea().onScreen(DOWNSTAIRS);
    }

    void declareUpstairs() {
        onTap({clip("hitArea_brush")}, [this] { borrowBrush(); }).once().onScreen(UPSTAIRS);
        onDrop(ITEM_HASAMI, clip("swipeHitArea_cartain"), [this] { cutCurtain(); }).onScreen(UPSTAIRS);
        onDrop(ITEM_CARTAIN_CLOTH, clip("swipeHitArea_green"), [this] { sewDress(); }).onScreen(UPSTAIRS);
    }

    void declareSounds() {
        labelSounds({"SE_GAAAN",   "SE_PAKA",         "SE_PACHI",  "SE_CHANGE",   "SE_NOTICE",    "SE_CHA",
                     "SE_KIRARIN", "SE_OPEN_CLOTH",   "SE_BUKIMI", "SE_MOKUMOKU", "SE_SHOCK",     "SE_SUNAKUZURE",
                     "SE_GOKURI",  "SE_SHOCK_HORRIC", "SE_HORROR", "SE_NYU",      "SE_GATAGOTO",  "SE_SHOCK_SMALL",
                     "SE_KATI",    "SE_KIRAN",        "SE_SWING",  "SE_LIQUID",   "SE_PON_LIGHT", "SE_BASA",
                     "SE_ANGEL",   "SE_MISIN",        "SE_SASA",   "SE_CHOKI",    "SE_PAPER",     "STOP_SE_MISIN"});
        labelAliases({"SE_CAMERA", "SE_CAMERA1", "SE_CAMERA2", "SE_CAMERA3", "SE_CAMERA4", "SE_CAMERA5", "SE_CAMERA6"},
                     "SE_CAMERA_SMALL");
        labelAliases({"SE_SASA1", "SE_SASA2", "SE_SASA3"}, "SE_SASA");
        labelAliases({"SE_CHOKI1", "SE_CHOKI2"}, "SE_CHOKI");
        labelAliases({"SE_PAPER1"}, "SE_PAPER");
    }

    void setDefault() {
        // Play begins downstairs, so the way up is the one to offer.
        upBtnOnFlg = true;
        // On a retry the game screen starts the music.
        if (!isRetry()) playBGM("BGM_DOLL");
    }

    /// The doll keeps her look in the endings that can still follow.
    void showLook(std::string_view worn) {
        // Endings 1 and 4 replace normal_doll with a doll of their own, which must be dressed
        // alike. Ending 3 leaves normal_doll on screen, and groomDoll hides the hit area that
        // leads to ending 2, so neither needs an entry here.
        for (Clip* doll : {&normal_doll, &bad1Anim.clip("doll"), &bad4Anim.clip("doll")}) {
            for (const char* look : {"normal", "dress", "brush"}) {
                // Compares the text, because worn is a string_view. One look is shown and the
                // other two hidden; a name outside the list would hide all three.
                doll->clip(look).setVisible(look == worn);
            }
        }
    }

    void useShelf() {
        // A tap on the open shelf with the scissors in it takes them instead of closing it. From
        // the start, taps move the frame 1 to 2, 2 to 3 with the item gained, 3 to 1, and from
        // then on between 1 and 3.
        if (shelf.currentFrame() == SHELF_WITH_HASAMI) {
            isGetHasami = true;
            shelf.gotoAndStop(SHELF_EMPTY);
            return getItem(ITEM_HASAMI);
        }
        playSE("SE_PAKA");
        // Worked out from the flag, because the closed frame looks the same whether or not the
        // scissors are still inside.
        const int openFrame = isGetHasami ? SHELF_EMPTY : SHELF_WITH_HASAMI;
        shelf.gotoAndStop(shelf.currentFrame() == SHELF_CLOSED ? openFrame : SHELF_CLOSED);
    }

    void borrowBrush() {
        resetSymbol({normal_pink});
        // The still picture without the brush takes over from the looping one for the rest of the
        // stage.
        normal_pink_no_brush.show();
        getItem(ITEM_BRUSH);
    }

    /// Plays `scene` with the bar and the arrows out of the way.
    void playScene(int step, Clip& scene, Action then) {
        hideArrows();
        // The callback is moved into the lambda because it runs when the scene ends, long after
        // this call has returned.
        playStepWithBarDown(step, scene, [this, then = std::move(then)] {
            (tileNowNo == UPSTAIRS ? downBtnOnFlg : upBtnOnFlg) = true;
            then();
        });
    }

    // anim_cartain_cut is not hidden at the end, and normal_cartain stays hidden, so the finished
    // clip goes on standing in for the cut curtain.
    void cutCurtain() {
        playSE("SE_SASA");
        hide({normal_cartain, normal_green});
        playScene(STEP_CARTAIN_CUT_ANIM, anim_cartain_cut, [this] {
            normal_green.show();
            getItem(ITEM_CARTAIN_CLOTH);
        });
    }

    void sewDress() {
        playSE("SE_CHAR_TAP");
        normal_green.hide();
        // The dress is handed over when the sewing ends, so it cannot be dropped on the doll while
        // the scene runs.
        playScene(STEP_GREEN_DRESS_ANIM, anim_green_dress, [this] {
            anim_green_dress.hide();
            normal_green.show();
            getItem(ITEM_DRESS);
        });
    }

    void dressDoll() {
        playSE("SE_SASA");
        // The doll already has her make-up, so this is the second gift and the stage is won. With
        // the brush first and the dress second the ending is clearAnim_dress; the other order
        // gives clearAnim_brush through makeUpDoll.
        if (isBrushed) return liftCurse(clearAnim_dress);
        isWearedDress = true;
        groomDoll(STEP_DOLL_WEAR_ANIM, anim_doll_weare, "dress");
    }

    // Mirror of dressDoll: it looks at the other gift's flag first and raises its own if that one
    // is still missing.
    void makeUpDoll() {
        if (isWearedDress) return liftCurse(clearAnim_brush);
        isBrushed = true;
        groomDoll(STEP_DOLL_BRUSH_ANIM, anim_doll_brush, "brush");
    }

    void groomDoll(int step, Clip& scene, const char* look) {
        hide({normal_blue, normal_doll, gomibako, normal_ojo});
        // Capturing scene by reference is sound because it refers to a clip the stage holds, not
        // to a local; look points to a string literal, which lives as long as the program.
        playScene(step, scene, [this, &scene, look] {
            // hitArea_blue stays hidden from here on, so the butler can no longer be made to throw
            // the doll away.
            hide({scene, hitArea_blue});
            // This brings normal_blue back on its new frame, which is why it is missing from the
            // list shown below.
            showFrame(normal_blue, BLUE_HOPEFUL);
            showLook(look);
            show({normal_doll, gomibako, normal_ojo});
        });
    }

    /// Lets an ending's own haze go on from where the idle one stands.
    Clip& withHaze(Clip& ending) {
        // The frame is copied while the Ending is being built, before gotoBad or gotoClear gets to
        // hide anim_moya. If the idle haze stands at frame 7, the ending's haze is put on frame 7
        // too.
        ending.clip("moya").gotoAndStop(anim_moya.currentFrame());
        return ending;
    }

    void scoldDoll() {
        gotoBad(1, {.hide = {normal_ojo, normal_blue, normal_doll, anim_moya},
                    .play = {withHaze(bad1Anim)},
                    .wait = seconds(1.5)});
    }

    void throwDollAway() { gotoBad(2, aroundTheChair(bad2Anim, seconds(1))); }

    // Does not hide anim_moya and does not use withHaze: the idle haze simply stays behind this
    // ending.
    void callExorcist() {
        gotoBad(3, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, phone},
                    .play = {bad3Anim},
                    .until = "GOTO_RESULT",
                    .wait = seconds(1)});
    }

    void cutBear() {
        gotoBad(4, {.sound = "SE_SASA",
                    .hide = {normal_ojo, normal_blue, normal_doll, normal_bear, anim_moya},
                    .play = {withHaze(bad4Anim)},
                    .wait = seconds(1)});
    }

    void liftCurse(Clip& ending) { gotoClear(aroundTheChair(ending, seconds(2))); }

    // Common to ending 2 and both clear endings, which differ in the clip and in the wait: one
    // second for the bad one, two for the good ones.
    Ending aroundTheChair(Clip& ending, int wait) {
        return {.hide = {normal_ojo, normal_blue, normal_doll, anim_moya, gomibako},
                .play = {withHaze(ending)},
                .wait = wait};
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_green = clip("normal_green");
    Clip& normal_pink = clip("normal_pink");
    Clip& normal_pink_no_brush = clip("normal_pink_no_brush");
    Clip& normal_doll = clip("normal_doll");
    Clip& normal_bear = clip("normal_bear");
    Clip& normal_cartain = clip("normal_cartain");
    Clip& anim_moya = clip("anim_moya");
    Clip& phone = clip("phone");
    Clip& gomibako = clip("gomibako");
    Clip& shelf = clip("shelf");
    Clip& anim_cartain_cut = clip("anim_cartain_cut");
    Clip& anim_green_dress = clip("anim_green_dress");
    Clip& anim_doll_weare = clip("anim_doll_weare");
    Clip& anim_doll_brush = clip("anim_doll_brush");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& clearAnim_dress = clip("clearAnim_dress");
    Clip& clearAnim_brush = clip("clearAnim_brush");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& swipeHitArea_doll = clip("swipeHitArea_doll");

    // These two are not both true at any time: each gift raises its flag after finding the other
    // one down, and otherwise ends the stage.
    bool isWearedDress = false;
    bool isBrushed = false;
    // Lets the shelf reopen empty once the scissors have been taken.
    bool isGetHasami = false;
};

// items covers ITEM_HASAMI to ITEM_BRUSH, numbered 1 to 4, and badEndings the numbers 1 to 4
// passed to gotoBad; a new item or ending has to be counted here as well.
const auto registration = Registration::of<STAGE_DOLL>("DOLL", {.items = 4, .badEndings = 4});

}  // namespace
}  // namespace stage
