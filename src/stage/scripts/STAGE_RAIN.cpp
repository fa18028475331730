/*
 * Sets up a stage decided by who gets the raincoat, if anyone. Opening the entrance uncovers the
 * locker's tap area, the locker gives the raincoat, and dropping it on the blue butler clears the
 * stage while dropping it on the young lady is ending 1. Tapping the blue butler leaves without it
 * and is ending 2. The rain sound loops from `_start` on, and each of the three endings has to
 * stop it.
 */
#include "stage/Cupboard.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 3, 雨ふり下校. It rains as the young lady leaves school. The raincoat in the locker is of use only on the
/// blue butler.
class STAGE_RAIN final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({bad1Anim, bad2Anim, clearAnim, bad2_after, anim_rain, anim_entrance});
        disableTap({normal_ojo, normal_blue, entrance, kasatate});
        // Keeps the locker out of reach until `openEntrance` shows this area.
        hide({hitArea_locker});

        // Bound for a single tap, since the entrance is not closed again.
        onTap({clip("hitArea_entrance")}, [this] { openEntrance(); }).once();
        onTap({hitArea_locker}, [this] { toggleLocker(); });
        onTap({hitArea_kappa}, [this] { takeKappa(); });
        onTap({clip("hitArea_blue")}, [this] { leaveWithoutKappa(); }).once();
        onDrop(ITEM_KAPPA, clip("swipeHitArea_ojo"), [this] { offerKappaToOjo(); });
        onDrop(ITEM_KAPPA, clip("swipeHitArea_blue"), [this] { giveKappaToBlue(); });

        labelSounds({"SE_KASA", "SE_OPEN_ENTRANCE", "SE_NOTICE", "SE_KATAKATA", "SE_OPEN_CLOTH", "SE_WALK2_LOOP3",
                     "SE_WALK_MIZUTAMARI", "SE_WALK", "SE_PUYON", "SE_TAORERU", "SE_NYU", "SE_ATAHUTA",
                     "SE_WATER_SHIBUKI", "STOP_SE_KATAKATA", "STOP_SE_WALK_MIZUTAMARI"});

        playAnimationAll({anim_rain});
        playSE("SE_RAIN_LOOP");
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_KAPPA = 1;

    /// The doors swing open on the hallway; the locker behind them can be tapped at once.
    void openEntrance() {
        playSE("SE_OPEN_ENTRANCE");
        entrance.hide();
        playAside(anim_entrance);
        hitArea_locker.show();
    }

    // The area stays in use, so repeated taps open and close the locker in turn; `Cupboard` keeps
    // track of its state.
    void toggleLocker() {
        playSE("SE_LOCKER");
        locker.toggle();
    }

    void takeKappa() {
        locker.takeItem();
        getItem(ITEM_KAPPA);
    }

    void offerKappaToOjo() {
        // The umbrella stand `kasatate` stays visible here, whereas the other two endings hide it.
        gotoBad(1, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue},
                    .play = {bad1Anim},
                    .wait = seconds(1),
                    .stop = {"SE_RAIN_LOOP"}});
    }

    void leaveWithoutKappa() {
        // The loops are stopped by the after-scene and not by the ending itself, so the rain is
        // still heard while `bad2Anim` plays. The three seconds are counted from
        // `FADE_MODE_ANIMSTART`.
        gotoBad(2, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, kasatate},
                    .play = {bad2Anim},
                    .until = "GOTO_RESULT",
                    .after = AfterScene{.clip = bad2_after,
                                        .wait = seconds(3),
                                        .stop = {"SE_RAIN_LOOP", "SE_WALK_MIZUTAMARI"},
                                        .waitFrom = FADE_MODE_ANIMSTART,
                                        .onAnimStart = [this] { playSE("SE_KATAKATA"); }}});
    }

    // The only way to clear the stage. It stops the walking sound as well as the rain, because no
    // after-scene follows to do so.
    void giveKappaToBlue() {
        gotoClear({.sound = "SE_OPEN_CLOTH",
                   .hide = {normal_ojo, normal_blue, kasatate},
                   .play = {clearAnim},
                   .until = "GOTO_RESULT",
                   .wait = seconds(1.5),
                   .stop = {"SE_RAIN_LOOP", "SE_WALK_MIZUTAMARI"}});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& anim_rain = clip("anim_rain");
    Clip& entrance = clip("entrance");
    Clip& anim_entrance = clip("anim_entrance");
    Clip& kasatate = clip("kasatate");
    Clip& hitArea_locker = clip("hitArea_locker");
    Clip& hitArea_kappa = clip("hitArea_kappa");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad2_after = clip("bad2_after");
    Clip& clearAnim = clip("clearAnim");
    // Takes `hitArea_kappa` as well as its own clip, so it must be declared after that member.
    Cupboard locker{clip("locker"), hitArea_kappa};
};

// One item, the raincoat, and two bad endings, matching the two `gotoBad` calls.
const auto registration = Registration::of<STAGE_RAIN>("RAIN", {.items = 1, .badEndings = 2});

}  // namespace
}  // namespace stage
