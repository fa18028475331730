/*
 * Runs a stage built on a chain of items: emptying the dust box gives a dirty stick, washing it
 * gives the winning stick, and dropping that on swipeHitArea_sp clears the stage. The ice from the
 * case is a side path that leads only to bad endings, and so does the stick if it is handed over
 * unwashed. Washing and the young lady's refusal are steps that return to play and give an item
 * when they end. The faucet can also be turned freely, and washing works whether or not it is
 * running.
 */
#include "stage/Cupboard.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 7, 食べてみたいわ. The young lady wants an ice lolly and nobody carries coins. At the bottom of the dust box
/// lies a stick that, once washed, wins one.
class STAGE_ICE final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, normal_ojo, ng_ojo, animJaguchi, animWash, badEatAnim, badCreditAnim, badYogoreAnim,
                       clearAnim});
        disableTap({normal_sp, clip("poster"), dustBox, normalJaguchi});
        playAnimationAll({normal_ojo});

        onTap({clip("hitArea_IceBox")}, [this] { openIceCase(); }).once();
        onTap({hitArea_iceGet}, [this] { takeIce(); });
        onTap({hitArea_dustBox}, [this] { rummage(); });
        onTap({clip("hitArea_jaguchi")}, [this] { turnFaucet(); });
        onDrop(ITEM_ICE, swipeHitArea_ojo, [this] { eatWithoutPaying(); });
        onDrop(ITEM_ICE, swipeHitArea_sp, [this] { payByCard(); });
        onDrop(ITEM_YOGORE_STICK, swipeHitArea_sp, [this] { giveDirtyStick(); });
        onDrop(ITEM_YOGORE_STICK, clip("swipeHitArea_jaguchi"), [this] { washStick(); });
        onDrop(ITEM_ATARI_STICK, swipeHitArea_sp, [this] { claimPrize(); });
        onDrop(ITEM_ATARI_STICK, swipeHitArea_ojo, [this] { offerStickToOjo(); });

        labelSounds({"SE_MEKURI", "SE_SHOCK", "SE_BASA", "SE_NG", "SE_KIRAN", "SE_MANUKE", "SE_CHA", "SE_SHAKIN",
                     "SE_YABURU_BINIRU", "SE_SASA", "SE_EAT", "SE_NOTICE", "SE_PUYON", "SE_PETA", "SE_WINDOW_GARASU",
                     "SE_PACHI"});

        startWith({.clip = openingAnim, .replaces = {normal_ojo, normal_sp}});
    }

private:
    static constexpr int ITEM_ICE = 1;
    static constexpr int ITEM_YOGORE_STICK = 2;
    static constexpr int ITEM_ATARI_STICK = 3;
    static constexpr int STEP_JAGUCHI_ANIM = 100;
    static constexpr int STEP_OJO_NG = 101;
    static constexpr int DUST_BOX_EMPTY = 5;

    // Builds one sound name for each frame of the dust box, so frame 3 gives SE_SASA_3.
    static std::string rustle(int dustFrame) { return "SE_SASA_" + std::to_string(dustFrame); }

    void openIceCase() {
        playSE("SE_WINDOW_GARASU");
        iceCase.setOpen(true);
    }

    void takeIce() {
        iceCase.takeItem();
        getItem(ITEM_ICE);
    }

    // The counter is raised before use and starts at 1, so four taps show frames 2, 3, 4 and 5.
    // The fourth reaches DUST_BOX_EMPTY, removes the tap area and gives the dirty stick; the
    // earlier ones return before that.
    void rummage() {
        dustBox.gotoAndStop(++dustCnt);
        playSE(rustle(dustCnt));
        if (dustCnt < DUST_BOX_EMPTY) return;
        hitArea_dustBox.hide();
        getItem(ITEM_YOGORE_STICK);
        for (int frame = 1; frame <= DUST_BOX_EMPTY; ++frame) {
            stopSE(rustle(frame));
        }
    }

    void turnFaucet() {
        playSE("SE_JAGUCHI");
        setWaterRunning(!animJaguchi.visible());
    }

    // Keeps the still faucet and the running one from being shown together. There is no separate
    // flag: turnFaucet and washStick ask whether animJaguchi is visible.
    void setWaterRunning(bool running) {
        normalJaguchi.setVisible(!running);
        running ? playAnimationAll({animJaguchi}) : resetSymbol({animJaguchi});
    }

    void washStick() {
        playSE("SE_WATER_JAGUCHI");
        // turnFaucet is a toggle, so calling it with the water already running would shut it off
        // just before the washing.
        if (!animJaguchi.visible()) turnFaucet();
        hide({normal_sp, normal_ojo});  // the washing acts them both
        animWash.gotoAndStop(2);
        playStep(STEP_JAGUCHI_ANIM, animWash, [this] {
            stopSE("SE_WATER_JAGUCHI");
            animWash.hide();
            show({normal_sp, normal_ojo});
            // Sets the state outright instead of toggling, so the faucet ends up closed without a
            // sound, even if the player had opened it before the washing. The clean stick is given
            // last, when the scene is whole again.
            setWaterRunning(false);
            getItem(ITEM_ATARI_STICK);
        });
    }

    /// The stick is used up by the drop and handed out anew.
    void offerStickToOjo() {
        playSE("SE_HATENA");
        normal_ojo.hide();
        ng_ojo.gotoAndStop(2);
        playStep(STEP_OJO_NG, ng_ojo, [this] {
            ng_ojo.hide();
            // The area is shown again together with her, so that the stick can be offered to her
            // once more. The drops that lead to endings have no need of this.
            show({swipeHitArea_ojo, normal_ojo});
            getItem(ITEM_ATARI_STICK);
        });
    }

    void eatWithoutPaying() { gotoBad(1, {.hide = people, .play = {badEatAnim}, .wait = seconds(0.5)}); }

    void payByCard() {
        gotoBad(2, {.hide = people, .play = {badCreditAnim}});
        holdIceCase(badCreditAnim);
    }

    void giveDirtyStick() { gotoBad(3, {.hide = people, .play = {badYogoreAnim}, .wait = seconds(0.5)}); }

    // The prize can be won without ever touching the ice case, so the case may be shut, open or
    // emptied by now. holdIceCase copies its current frame into the ending's clip, or the case
    // could change its look when the ending starts.
    void claimPrize() {
        gotoClear({.hide = people, .play = {clearAnim}, .wait = seconds(1)});
        holdIceCase(clearAnim);
    }

    /// Stops the ending's copy of the ice case as the player left the real one.
    void holdIceCase(Clip& ending) { ending.clip("iceBox").gotoAndStop(iceBox.currentFrame()); }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_sp = clip("normal_sp");
    Clip& ng_ojo = clip("ng_ojo");
    Clip& iceBox = clip("iceBox");
    Clip& dustBox = clip("dustBox");
    Clip& normalJaguchi = clip("normalJaguchi");
    Clip& animJaguchi = clip("animJaguchi");
    Clip& animWash = clip("animWash");
    Clip& hitArea_iceGet = clip("hitArea_iceGet");
    Clip& hitArea_dustBox = clip("hitArea_dustBox");
    Clip& swipeHitArea_ojo = clip("swipeHitArea_ojo");
    Clip& swipeHitArea_sp = clip("swipeHitArea_sp");
    Clip& badEatAnim = clip("badEatAnim");
    Clip& badCreditAnim = clip("badCreditAnim");
    Clip& badYogoreAnim = clip("badYogoreAnim");
    Clip& clearAnim = clip("clearAnim");
    // Includes ng_ojo, so the endings clear her whichever of her two pictures was last in use.
    // This group and iceCase must stay below the references they are built from, as members are
    // initialised in declaration order.
    const Clips people{normal_sp, normal_ojo, ng_ojo};
    Cupboard iceCase{iceBox, hitArea_iceGet};
    // The frame the dust box shows at the start. rummage moves the counter and the clip together.
    int dustCnt = 1;
};

const auto registration = Registration::of<STAGE_ICE>("ICE", {.items = 3, .badEndings = 3});

}  // namespace
}  // namespace stage
