/*
 * Sets up a single scene in which the wrong ideas lead straight to one of three bad endings, while
 * the shelf holds the item for the clear. `shelf` keeps the cupboard's state, and dropping the
 * small mirror on its target is the one way to `gotoClear`. The endings hide the resting pictures
 * that their clips replace.
 */
#include "stage/Cupboard.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 4, 接待ババ抜き. The blue butler must lose at old maid. Only the small mirror shows him the young lady's
/// cards without her noticing.
class STAGE_CARD final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({normal_ojo, badWinAnim, badMirrorAnim, badKanpeAnim, clearAnim});
        disableTap({normal_sp, normal_back_sp, clip("shelf"), deskDef, mirrorDef});
        playAnimationAll({normal_ojo});
        initSymbol({swipeHitArea_back_sps});

        // One rule for two areas: a tap on either hides both.
        onTap({clip("hitArea_card"), clip("hitArea_blue_sp")}, [this] { drawBlindly(); }).once();
        onTap({clip("hitArea_big_mirror")}, [this] { carryBigMirror(); }).once();
        onTap({clip("hitArea_kanpe")}, [this] { holdUpKanpe(); }).once();
        // Without `once`, the shelf can be opened and shut as often as the player likes.
        onTap({clip("hitArea_shelf")}, [this] { toggleShelf(); });
        onTap({hitArea_small_mirror}, [this] { takeSmallMirror(); });
        onDrop(ITEM_SMALL_MIRROR, swipeHitArea_back_sps, [this] { peekWithSmallMirror(); }).evenIfHidden();

        labelSounds({"SE_MEKURI", "SE_FALL_SOMETHING", "SE_WARERU_GARASU", "SE_KATAKATA", "SE_GATA", "SE_NOTICE",
                     "SE_CHA", "SE_PAKA_SMALL", "SE_KIRAN", "SE_PUYON", "SE_BASA", "SE_SASA", "SE_PACHI",
                     "SE_KATAKATA_STOP"});

        // No opening is declared, so play begins here, after the rules and sounds are in place.
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_SMALL_MIRROR = 1;

    void toggleShelf() {
        playSE("SE_PAKA");
        shelf.toggle();
    }

    void takeSmallMirror() {
        shelf.takeItem();
        getItem(ITEM_SMALL_MIRROR);
    }

    void drawBlindly() {
        // With neither a label nor a wait, the result follows on the clip's last frame.
        gotoBad(1,
                {.sound = "SE_SASA", .hide = {normal_back_sp, normal_sp, normal_ojo, deskDef}, .play = {badWinAnim}});
    }

    void carryBigMirror() {
        gotoBad(2, {.hide = {normal_back_sp, normal_sp, normal_ojo, mirrorDef, deskDef}, .play = {badMirrorAnim}});
    }

    void holdUpKanpe() {
        // `normal_sp` is not in this list, so this ending does not hide it.
        gotoBad(3, {.sound = "SE_PAPER", .hide = {normal_back_sp, normal_ojo, deskDef}, .play = {badKanpeAnim}});
    }

    void peekWithSmallMirror() {
        gotoClear({.hide = {normal_back_sp, normal_sp, normal_ojo, deskDef}, .play = {clearAnim}, .wait = seconds(1)});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_sp = clip("normal_sp");
    Clip& normal_back_sp = clip("normal_back_sp");
    Clip& deskDef = clip("deskDef");
    Clip& mirrorDef = clip("mirrorDef");
    Clip& badWinAnim = clip("badWinAnim");
    Clip& badMirrorAnim = clip("badMirrorAnim");
    Clip& badKanpeAnim = clip("badKanpeAnim");
    Clip& clearAnim = clip("clearAnim");
    Clip& hitArea_small_mirror = clip("hitArea_small_mirror");
    Clip& swipeHitArea_back_sps = clip("swipeHitArea_back_sps");
    // Must stay below `hitArea_small_mirror`, which has to be bound before it is passed on.
    Cupboard shelf{clip("shelf"), hitArea_small_mirror};
};

const auto registration = Registration::of<STAGE_CARD>("CARD", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
