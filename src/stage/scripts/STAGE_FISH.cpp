/*
 * Runs a one-screen stage without an opening, in which money taken from the hook is exchanged for
 * bait and the bait is put on the hook by the butler. Fishing too early, giving the bait to the
 * young lady or touching the octopus pot ends badly. hasMoney records that the hook is bare and
 * picks the matching clip in the first of these endings.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 9, 接待魚釣り. The young lady must catch something, but her hook is baited with money. It buys real bait,
/// which the blue butler puts on the hook.
class STAGE_FISH final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({bad1Anim_temae, bad1Anim_normal, bad1Anim_esa, bad2Anim, bad2Anim_temae, bad3Anim, clearAnim,
                       clearAnim_temae, anim_nami, anim_minamo, normal_shonin});
        disableTap(
            {normal_ojo, normal_blue, clear_shonin, tsuri_hjimo, tsuri_hari, clip("desk"), takotsubo, uki, uki_kabuse});
        // The merchant who has made his sale waits hidden until buyBait exchanges the two
        // pictures.
        clear_shonin.hide();
        playAnimationAll({anim_nami, anim_minamo});
        // Frame 1 is the merchant at rest; askForBait plays the refusal from frame 2.
        holdFrame(normal_shonin, 1);

        onTap({clip("hitArea_ojo"), hitArea_blue}, [this] { fishWithoutBait(); });
        onTap({clip("hitArea_takotsubo")}, [this] { wakeOctopus(); }).once();
        onTap({clip("hitArea_money")}, [this] { takeMoney(); }).once();
        // Can be repeated: the merchant refuses each time until buyBait hides this hit area.
        onTap({hitArea_shonin}, [this] { askForBait(); });
        onDrop(ITEM_MONEY, clip("swipeHitArea_shonin"), [this] { buyBait(); });
        // The bait works on the butler and fails on the young lady, so the target decides between
        // clearing the stage and bad ending 2.
        onDrop(ITEM_ESA, clip("swipeHitArea_blue"), [this] { baitHook(); });
        onDrop(ITEM_ESA, clip("swipeHitArea_ojo"), [this] { giveBaitToOjo(); });

        labelSounds({"SE_WATER_MOGURU", "SE_BASHI",     "SE_NYU",     "SE_NOTICE",   "SE_ATAHUTA", "SE_GASHI",
                     "SE_GIGIGI",       "SE_WATER_BAD", "SE_GUCHA",   "SE_KAMITUKI", "SE_SASA",    "SE_EAT",
                     "SE_TAORERU",      "SE_HAKUSYU_1", "SE_HAKUSHU", "SE_SWING",    "SE_MANUKE",  "SE_BUKIMI",
                     "SE_BASA",         "SE_REGISTAR",  "SE_SHOCK",   "SE_KATAKATA", "SE_NG"});

        // With no opening to wait for, play starts at once.
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_MONEY = 1;
    static constexpr int ITEM_ESA = 2;
    static constexpr int BARE_HOOK_FRAME = 2;

    // The flag and the frame of the hook change together, so the ending in fishWithoutBait agrees
    // with what the player saw.
    void takeMoney() {
        hasMoney = true;
        showFrame(tsuri_hari, BARE_HOOK_FRAME);
        getItem(ITEM_MONEY);
    }

    void askForBait() {
        // A tap during the refusal is ignored; otherwise it would start over and sound again with
        // each tap.
        if (normal_shonin.isPlaying()) return;
        playFrom(normal_shonin, 2);
        playSE("SE_NG");
    }

    void buyBait() {
        playSE("SE_REGISTAR");
        // The refusal may still be running when the money is dropped, so it is stopped before the
        // picture goes.
        normal_shonin.stop();
        hide({hitArea_shonin, normal_shonin});
        clear_shonin.show();
        getItem(ITEM_ESA);
    }

    // The front clip plays in both cases and the other depends on the hook: with the money taken
    // it is bad1Anim_normal, with the money still on it bad1Anim_esa.
    void fishWithoutBait() {
        hitArea_blue.hide();
        gotoBad(1, {.sound = "SE_GIGIGI",
                    .hide = anglersAndTackle,
                    .play = {bad1Anim_temae, hasMoney ? bad1Anim_normal : bad1Anim_esa},
                    .until = "GOTO_RESULT"});
    }

    void giveBaitToOjo() {
        // Leaves uki and uki_kabuse on screen, unlike the endings that hide anglersAndTackle.
        gotoBad(2, {.sound = "SE_SASA",
                    .hide = {normal_ojo, normal_blue, tsuri_hjimo, tsuri_hari},
                    .play = {bad2Anim, bad2Anim_temae},
                    .until = "GOTO_RESULT"});
    }

    void wakeOctopus() {
        gotoBad(3, {.sound = "SE_WATER_MOGURU",
                    .hide = {normal_ojo, normal_blue, takotsubo},
                    .play = {bad3Anim},
                    .wait = seconds(1.5)});
    }

    // Possible after buyBait, which is where the bait comes from.
    void baitHook() {
        gotoClear({.hide = anglersAndTackle, .play = {clearAnim, clearAnim_temae}, .wait = seconds(1.5)});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_shonin = clip("normal_shonin");
    Clip& clear_shonin = clip("clear_shonin");
    Clip& tsuri_hari = clip("tsuri_hari");
    Clip& tsuri_hjimo = clip("tsuri_hjimo");
    Clip& uki = clip("uki");
    Clip& uki_kabuse = clip("uki_kabuse");
    Clip& takotsubo = clip("takotsubo");
    Clip& anim_nami = clip("anim_nami");
    Clip& anim_minamo = clip("anim_minamo");
    Clip& bad1Anim_normal = clip("bad1Anim_normal");
    Clip& bad1Anim_esa = clip("bad1Anim_esa");
    Clip& bad1Anim_temae = clip("bad1Anim_temae");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad2Anim_temae = clip("bad2Anim_temae");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clearAnim_temae = clip("clearAnim_temae");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& hitArea_shonin = clip("hitArea_shonin");
    // Must stay below the six clips it lists: members are initialised in order of declaration, and
    // a reference cannot be used before it is bound.
    const Clips anglersAndTackle{normal_ojo, uki, uki_kabuse, normal_blue, tsuri_hjimo, tsuri_hari};
    // Says that the money has left the hook, not that the player still holds it: it stays true
    // after the money is spent.
    bool hasMoney = false;
};

// Counts ITEM_MONEY and ITEM_ESA, and the three numbers given to gotoBad.
const auto registration = Registration::of<STAGE_FISH>("FISH", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
