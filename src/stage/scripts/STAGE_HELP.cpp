/*
 * Runs a stage whose course depends on two pieces of state, how far the rucksack is unpacked and
 * whether the box has been lifted. Turning the faucet brings the young lady to it and makes the
 * rucksack reachable, two taps there yield the pudding, and lifting the box lets the pudding be
 * dropped on either person. The faucet and the box may be used in either order, so the handlers
 * look at what is visible to choose the matching clip. Longer actions go through playInterlude,
 * and their results take effect only when the clip has ended.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 23, はじめての人助け. A starving young man lies under a cardboard box. The young lady has a pudding in her
/// rucksack, which can be reached only while she stands at the faucet.
class STAGE_HELP final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({anim_jaguchi, anim_ojo_look_back, anim_blue_remove_trash, anim_blue_remove_trash_ojo, bad1Anim,
                       bad2Anim, clearAnim, clear_after});
        initAnimation(bad3Anims);
        disableTap(figures);
        disableTap({normal_jaguchi});
        hide({normal_ojo_back, normal_blue_removed, uncovered_man, hitArea_ryukku, swipeHitArea_blue});

        // Evaluated at the moment of the drop, as it reads the member through this. It matters
        // most for swipeHitArea_ojo, which is not hidden at the start as swipeHitArea_blue is.
        const auto boxIsLifted = [this] { return isRemoveTrash; };
        onTap({hitArea_phone}, [this] { callForHelp(); }).once();
        // The visibility of anim_jaguchi is the only record that the water is running. The first
        // tap starts it, and a later tap finds it visible and ends the stage.
        onTap({hitArea_jaguchi}, [this] { anim_jaguchi.visible() ? turnFaucetTooFar() : runFaucet(); });
        onTap({hitArea_ryukku}, [this] { unpack(); });
        onTap({clip("hitArea_trash")}, [this] { liftBox(); }).once();
        onDrop(ITEM_PURIN, clip("swipeHitArea_ojo"), [this] { sharePudding(); }).when(boxIsLifted);
        onDrop(ITEM_PURIN, swipeHitArea_blue, [this] { givePuddingToBlue(); }).when(boxIsLifted);
        declareLabels();

        playSE(CICADAS);
        setBGMFlag = true;
        _step = STEP_GAME;
    }

private:
    // The order and values matter: a state indexes bad3Anims and ojoLookingRound, and state + 1 is
    // the frame of normal_ojo_back.
    enum Rucksack { CLOSED, OPEN, EMPTIED };

    static constexpr int ITEM_PURIN = 1;
    static constexpr int STEP_WALK_TO_FAUCET = 100;
    static constexpr int STEP_LIFT_BOX = 101;
    static constexpr int STEP_LIFT_BOX_BESIDE_OJO = 102;
    static constexpr int OJO_HAS_SEEN_HIM = 2;
    static constexpr const char* WATER = "SE_WATER_JAGUCHI_SMALL";
    static constexpr const char* CICADAS = "SE_HIGURASHI_LOOP";

    void declareLabels() {
        labelSounds({"SE_JAGUCHI",
                     "SE_WATER_SHIBUKI",
                     "SE_SASA",
                     "SE_BASA",
                     "SE_PUNYON",
                     "SE_PHONE_CALL",
                     "SE_WALK2_LOOP3",
                     "SE_GASAGASA",
                     "SE_CHA",
                     "SE_SHOCK",
                     "SE_NYU",
                     "SE_MANUKE",
                     "SE_WALK",
                     "SE_IMAGIN",
                     "SE_PACHI",
                     "SE_ATENTION1",
                     "SE_ATENTION2",
                     "SE_ATENTION3",
                     "SE_EAT_LOOP10",
                     "SE_EAT_LOOP100",
                     "SE_WINK",
                     "SE_OPEN_CLOTH",
                     "SE_BASHI_SMALL",
                     "SE_RUN",
                     "SE_JUMP",
                     "SE_TON",
                     "SE_EAT",
                     "SE_WATER_POCHAN",
                     "STOP_SE_WALK2_LOOP3",
                     "STOP_SE_EAT_LOOP10",
                     "STOP_SE_EAT_LOOP100"});
        labelAliases({"SE_NOTICE", "SE_NOTICE_1", "SE_NOTICE_2"}, "SE_NOTICE");
        labelAliases({"SE_PHONE_PI", "SE_PHONE_PI_1"}, "SE_PHONE_PI");
        labelAliases({"SE_WATER_JAGUCHI"}, WATER);
        // The label SE_WATER_JAGUCHI starts the sound named by WATER, so its stop label is bound
        // by hand to that same name.
        onLabel("STOP_SE_WATER_JAGUCHI", [this] { stopSE(WATER); });
    }

    /// Plays `clip` with the item bar out of the way, and puts it away again before `then`.
    void playInterlude(int step, Clip& clip, Action then) {
        // The callback runs after this method has returned, so `then` is moved into it. The clip
        // is held by reference and must outlive the step; the callers pass clips bound to members.
        playStepWithBarDown(step, clip, [this, &clip, then = std::move(then)] {
            clip.hide();
            then();
        });
    }

    // Hides hitArea_phone for good, as nothing shows it again, so the ending by phone is lost from
    // here on. anim_jaguchi is played beside the interlude and not as part of it: it has to stay
    // visible afterwards for the next tap on the faucet to be recognised. The rucksack can be
    // tapped only once she has arrived.
    void runFaucet() {
        playSE("SE_JAGUCHI");
        playSE(WATER);
        playSE("SE_WALK");
        hide({normal_jaguchi, hitArea_phone, normal_ojo});
        playAnimationAll({anim_jaguchi});
        playInterlude(STEP_WALK_TO_FAUCET, anim_ojo_look_back, [this] { show({normal_ojo_back, hitArea_ryukku}); });
    }

    // Takes two taps. The first goes from CLOSED to OPEN, shows frame 2 and returns after the zip
    // sound; the second goes to EMPTIED, shows frame 3, removes the tap area and gives the
    // pudding.
    void unpack() {
        ryukkuStep = ryukkuStep == CLOSED ? OPEN : EMPTIED;
        normal_ojo_back.gotoAndStop(ryukkuStep + 1);
        if (ryukkuStep == OPEN) return playSE("SE_ZIPPAR");
        hitArea_ryukku.hide();
        getItem(ITEM_PURIN);
    }

    // Whether normal_ojo is visible tells where she stands, because runFaucet hides her when she
    // goes to the water. Each place has its own lifting clip, and uncoverHim is shared by both.
    void liftBox() {
        playSE("SE_GASAGASA");
        hide({trash, normal_blue});
        if (!normal_ojo.visible()) {
            // She looks round from the fountain, with the rucksack as she left it.
            hide({normal_ojo_back});
            // Sets all three figures so that exactly one remains. With ryukkuStep at OPEN, which
            // is 1, ojo_open is shown and ojo_closed and ojo_emptied are hidden.
            for (int state = CLOSED; state <= EMPTIED; ++state)
                ojoLookingRound[state].get().setVisible(state == ryukkuStep);
            return playInterlude(STEP_LIFT_BOX, anim_blue_remove_trash, [this] {
                uncoverHim();
                normal_ojo_back.show();
            });
        }

        // The phone becomes unreachable here too. The faucet does not, so she can still go to the
        // water and fetch the pudding afterwards.
        hide({normal_ojo, hitArea_phone});
        playInterlude(STEP_LIFT_BOX_BESIDE_OJO, anim_blue_remove_trash_ojo, [this] {
            uncoverHim();
            showFrame(normal_ojo, OJO_HAS_SEEN_HIM);
        });
    }

    // Called from the end of either lifting clip, so pudding drops stay refused until he can be
    // seen.
    void uncoverHim() {
        isRemoveTrash = true;
        show({swipeHitArea_blue, normal_blue_removed, uncovered_man});
    }

    void callForHelp() {
        gotoBad(1,
                {.sound = "SE_CHAR_TAP", .hide = figures, .play = {bad1Anim}, .wait = seconds(0.5), .stop = {WATER}});
    }

    void givePuddingToBlue() {
        stopSE(WATER);
        gotoBad(2, {.sound = "SE_CHA", .hide = figures, .play = {bad2Anim}, .wait = seconds(2), .stop = {WATER}});
    }

    // The ending is number 3 in every case, but its clip follows the rucksack: opened with the
    // pudding still inside, ryukkuStep is 1 and bad3Anim_1 plays. Both pictures of the blue butler
    // are hidden because the box may or may not have been lifted by now.
    void turnFaucetTooFar() {
        stopSE(WATER);
        resetSymbol({anim_jaguchi});
        gotoBad(3, {.sound = "SE_JAGUCHI",
                    .hide = {hitArea_jaguchi, normal_ojo, normal_ojo_back, normal_blue, normal_blue_removed},
                    .play = {bad3Anims[ryukkuStep]},
                    .wait = seconds(2),
                    .stop = {WATER}});
    }

    // Holding the pudding means the faucet has been turned, so the pictures to hide are
    // normal_ojo_back and anim_jaguchi, and normal_ojo is already gone. The cicadas go on through
    // the clear clip and stop only at the fade to the scene after it.
    void sharePudding() {
        const auto leaveThePark = [this] {
            stopSE(WATER);
            stopSE(CICADAS);
        };
        stopSE(WATER);
        gotoClear({.sound = "SE_CHAR_TAP",
                   .hide = {normal_blue_removed, uncovered_man, normal_ojo_back, anim_jaguchi},
                   .play = {clearAnim},
                   .wait = seconds(1.5),
                   .after = AfterScene{.clip = clear_after,
                                       .wait = seconds(1),
                                       .playAt = FADE_MODE_RETURN,
                                       .onFade = leaveThePark,
                                       .onAnimStart = [this] { playSE("SE_WALK2_LOOP3"); }}});
    }

    Clip& trash = clip("trash");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_blue_removed = clip("normal_blue_removed");
    Clip& uncovered_man = clip("uncovered_man");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_ojo_back = clip("normal_ojo_back");
    Clip& normal_jaguchi = clip("normal_jaguchi");
    Clip& anim_jaguchi = clip("anim_jaguchi");
    Clip& anim_ojo_look_back = clip("anim_ojo_look_back");
    Clip& anim_blue_remove_trash = clip("anim_blue_remove_trash");
    Clip& anim_blue_remove_trash_ojo = clip("anim_blue_remove_trash_ojo");
    Clip& hitArea_phone = clip("hitArea_phone");
    Clip& hitArea_jaguchi = clip("hitArea_jaguchi");
    Clip& hitArea_ryukku = clip("hitArea_ryukku");
    Clip& swipeHitArea_blue = clip("swipeHitArea_blue");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    /// One for each state of the rucksack.
    const Clips bad3Anims{clip("bad3Anim_0"), clip("bad3Anim_1"), clip("bad3Anim_2")};
    /// Her figure in the lifting clip, one for each state of the rucksack.
    const Clips ojoLookingRound{anim_blue_remove_trash.clip("ojo_closed"), anim_blue_remove_trash.clip("ojo_open"),
                                anim_blue_remove_trash.clip("ojo_emptied")};
    // Lists both pictures of each person, so an ending can empty the scene without asking what the
    // player has done so far.
    const Clips figures{normal_blue, normal_blue_removed, uncovered_man, normal_ojo, normal_ojo_back, trash};
    Rucksack ryukkuStep = CLOSED;
    // Set by uncoverHim and never cleared, since the box is not put back.
    bool isRemoveTrash = false;
};

// The three clips in bad3Anims are variants of one ending, so the count is three and not five.
const auto registration = Registration::of<STAGE_HELP>("HELP", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
