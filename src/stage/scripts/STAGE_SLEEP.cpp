/*
 * Runs one stage as a set of taps and item drops, each bound in _start to a private handler that
 * either hands over an item or ends the stage through gotoBad or gotoClear. The items form a
 * chain: the scissors cut the bag for the jewel, and the jewel buys the pickaxe that clears the
 * stage, while a tap on the witch yields the one that loses it. Two flags, isTorn and
 * isGaveWitchStone, remember what has changed so that the endings can draw it. Handing over a
 * pickaxe is split in two: conjure hides the witch, and callBackItemGet brings her back.
 */
#include <utility>

#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 12, ぐっすり白雪姫. The young lady sleeps and a rock keeps her prince away. The scissors free a jewel from
/// the dwarf's bag, and for the jewel the witch gives a pickaxe that breaks the rock.
class STAGE_SLEEP final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, bad1Anim, bad2Anim_normal, bad2Anim_torn, bad3Anim_normal, bad3Anim_torn,
                       clearAnim_front, clearAnim_behind, anim_witch_old_tsuruhashi, anim_witch_gold_tsuruhashi,
                       anim_fukuro_torn, normal_osana});
        disableTap(dwarfsAnd({normal_ojo, normal_witch, rock, hasami, clip("tree"), clip("glass")}));
        playAnimationAll({normal_osana});

        onTap({clip("hitArea_hasami")}, [this] { takeScissors(); }).once();
        onTap({hitArea_witch}, [this] { askWitch(); }).once();
        onTap({clip("hitArea_ojo")}, [this] { pokeOjo(); }).once();
        onDrop(ITEM_HASAMI, clip("swipeHitArea_fukuro"), [this] { cutBag(); });
        // The jewel has two targets and the rock takes two pickaxes, so the pairing decides: item
        // 2 on the witch goes on, item 2 on the young lady is bad ending 1, item 3 on the rock is
        // bad ending 2, and item 4 on the rock clears.
        onDrop(ITEM_STONE, clip("swipeHitArea_witch"), [this] { payWitch(); });
        onDrop(ITEM_STONE, clip("swipeHitArea_ojo"), [this] { giveStoneToOjo(); });
        onDrop(ITEM_OLD_TSURUHASHI, swipeHitArea_rock, [this] { breakPickaxe(); });
        onDrop(ITEM_GOLD_TSURUHASHI, swipeHitArea_rock, [this] { breakRock(); });

        labelSounds({"SE_EAT",         "SE_SASA",          "SE_NOTICE",
                     "SE_KIRARIN",     "SE_OPEN_CLOTH",    "SE_HIT",
                     "SE_BREAK_STONE", "SE_RUN_HOSE_LOOP", "SE_WALK2",
                     "SE_PAPER_BOX",   "SE_MOKUMOKU",      "SE_PACHI",
                     "SE_BASA",        "SE_PUYON",         "SE_GASAGASA",
                     "SE_SHOCK",       "SE_KIRAKIRA",      "SE_HYUN",
                     "SE_TSURUHASHI",  "SE_ATTACK_HEAVY",  "SE_ATTACK_KINZOKU",
                     "SE_KATAKATA",    "SE_CHOKI_LOOP3",   "SE_ATAHUTA",
                     "SE_KATI",        "SE_PUNYON",        "SE_FALL_SOMETHING",
                     "STOP_SE_WALK2",  "STOP_SE_KIRAKIRA"});
        labelAliases({"SE_ZAKU", "SE_ZAKU1", "SE_ZAKU2", "SE_ZAKU3", "SE_ZAKU4", "SE_ZAKU5"}, "SE_TSURUHASHI");

        startWith({.clip = openingAnim, .wait = 10, .replaces = dwarfsAnd({normal_ojo})});
        setBGMFlag = true;
    }

    /// The witch holds a pickaxe out for as long as its pop-up is open.
    void callBackItemGet(int itemNo) override {
        StageScript::callBackItemGet(itemNo);
        // The scissors and the jewel have no witch scene to put away. Without this check they
        // would fall to the gold branch below and show normal_witch out of turn.
        if (itemNo != ITEM_OLD_TSURUHASHI && itemNo != ITEM_GOLD_TSURUHASHI) return;
        hide({itemNo == ITEM_OLD_TSURUHASHI ? anim_witch_old_tsuruhashi : anim_witch_gold_tsuruhashi});
        normal_witch.show();
    }

private:
    static constexpr int ITEM_HASAMI = 1;
    static constexpr int ITEM_STONE = 2;
    static constexpr int ITEM_OLD_TSURUHASHI = 3;
    static constexpr int ITEM_GOLD_TSURUHASHI = 4;
    static constexpr int STEP_FUKURO_TORN = 100;
    static constexpr int STEP_WITCH_OLD_TSURUHASHI = 101;
    static constexpr int STEP_WITCH_GOLD_TSURUHASHI = 102;
    static constexpr int TORN_BAG_FRAME = 2;
    static constexpr int PAID_WITCH_FRAME = 2;

    /// The four butlers and the dwarf with the bag, after `others`.
    Clips dwarfsAnd(Clips others) {
        others.insert(others.end(), {clip("normal_blue"), clip("normal_yellow"), clip("normal_green"),
                                     clip("normal_pink"), normal_fukuro});
        return others;
    }

    /// Those whom a bad ending draws acting, after `others`: the dwarfs, the prince and his rock, and the witch.
    Clips actorsAnd(Clips others) {
        // The list holds pointers because an initializer list cannot hold references, and naming
        // the clips themselves would copy them.
        for (Clip* actor : {&normal_osana, &rock, &normal_witch})
            others.push_back(*actor);
        return dwarfsAnd(std::move(others));
    }

    /// An ending draws the witch twice, waiting for the jewel and paid with it; only the one she is now acts.
    Clip& withWitchAsShe(Clip& ending) {
        // Both drawings are set on each call, so neither depends on an earlier state. The clip is
        // returned so that the call can stand inside a .play list, where it takes effect before
        // gotoBad is entered.
        ending.clip("witch_waiting").setVisible(!isGaveWitchStone);
        ending.clip("witch_paid").setVisible(isGaveWitchStone);
        return ending;
    }

    void takeScissors() {
        hasami.hide();
        getItem(ITEM_HASAMI);
    }

    void cutBag() {
        playSE("SE_SASA");
        normal_fukuro.hide();
        // The scene draws the bag itself, so normal_fukuro is hidden for its length and comes back
        // on the torn frame before the jewel is handed over.
        playStepWithBarDown(STEP_FUKURO_TORN, anim_fukuro_torn, [this] {
            anim_fukuro_torn.hide();
            showFrame(normal_fukuro, TORN_BAG_FRAME);
            // Set together with the torn frame at the end of the scene, so that the flag and the
            // bag on screen agree.
            isTorn = true;
            getItem(ITEM_STONE);
        });
    }

    void askWitch() {
        playSE("SE_CHAR_TAP");
        conjure(STEP_WITCH_OLD_TSURUHASHI, anim_witch_old_tsuruhashi, ITEM_OLD_TSURUHASHI);
    }

    void payWitch() {
        isGaveWitchStone = true;
        // The old pickaxe can no longer be asked for once she is paid, even if she was never
        // tapped.
        hitArea_witch.hide();
        // conjure hides her straight away, so this frame is first seen when callBackItemGet shows
        // her again.
        normal_witch.gotoAndStop(PAID_WITCH_FRAME);
        conjure(STEP_WITCH_GOLD_TSURUHASHI, anim_witch_gold_tsuruhashi, ITEM_GOLD_TSURUHASHI);
    }

    // The spell must be one that callBackItemGet puts away for this pickaxe, as nothing here hides
    // it or shows the witch again. The number is captured by value because the callback outlives
    // this call.
    void conjure(int step, Clip& spell, int pickaxe) {
        normal_witch.hide();
        playStepWithBarDown(step, spell, [this, pickaxe] { getItem(pickaxe); });
    }

    /// The jewel is still in hand, so the witch has not been paid.
    void giveStoneToOjo() {
        gotoBad(1, {.hide = actorsAnd({normal_ojo, normal_witch}), .play = {bad1Anim}, .wait = seconds(1.5)});
    }

    // Three states can lead here: bag whole, bag torn, or bag torn and witch paid. A paid witch
    // beside a whole bag cannot occur, since the jewel comes out of the bag. normal_ojo is not in
    // the hide list, unlike in the other endings.
    void breakPickaxe() {
        gotoBad(2, {.sound = "SE_SASA",
                    .hide = actorsAnd({}),
                    .play = {withWitchAsShe(isTorn ? bad2Anim_torn : bad2Anim_normal)},
                    .wait = seconds(1.5)});
    }

    void pokeOjo() {
        gotoBad(3, {.sound = "SE_PUYON",
                    .hide = actorsAnd({normal_ojo}),
                    .play = {withWitchAsShe(isTorn ? bad3Anim_torn : bad3Anim_normal)},
                    .wait = seconds(1.5)});
    }

    // One scene is enough here, whatever the flags: the gold pickaxe needs the jewel, and the
    // jewel needs the torn bag, so both are true by now.
    void breakRock() {
        gotoClear({.sound = "SE_SASA",
                   .hide = dwarfsAnd({normal_ojo, normal_osana, rock, normal_witch}),
                   .play = {clearAnim_front, clearAnim_behind},
                   .hear = {clearAnim_behind},
                   .wait = seconds(2.5)});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_fukuro = clip("normal_fukuro");
    Clip& normal_osana = clip("normal_osana");
    Clip& normal_witch = clip("normal_witch");
    Clip& hasami = clip("hasami");
    Clip& rock = clip("rock");
    Clip& anim_fukuro_torn = clip("anim_fukuro_torn");
    Clip& anim_witch_old_tsuruhashi = clip("anim_witch_old_tsuruhashi");
    Clip& anim_witch_gold_tsuruhashi = clip("anim_witch_gold_tsuruhashi");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim_normal = clip("bad2Anim_normal");
    Clip& bad2Anim_torn = clip("bad2Anim_torn");
    Clip& bad3Anim_normal = clip("bad3Anim_normal");
    Clip& bad3Anim_torn = clip("bad3Anim_torn");
    Clip& clearAnim_front = clip("clearAnim_front");
    Clip& clearAnim_behind = clip("clearAnim_behind");
    Clip& hitArea_witch = clip("hitArea_witch");
    Clip& swipeHitArea_rock = clip("swipeHitArea_rock");
    bool isTorn = false;
    bool isGaveWitchStone = false;
};

// The counts match the numbers used above, items 1 to 4 and gotoBad 1 to 3, and have to change
// with them.
const auto registration = Registration::of<STAGE_SLEEP>("SLEEP", {.items = 4, .badEndings = 3});

}  // namespace
}  // namespace stage
