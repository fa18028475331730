/*
 * Leads from a picked clover to a magnifying glass through a chain in which each link uncovers the
 * next. Getting the clover sends a butterfly across, tapping it brings it to the friend, and her
 * glass can then be borrowed. Tap areas hidden in _start and shown when an animation ends keep
 * that order. The clover's ending depends on one flag, set once the young lady has looked through
 * the glass: with it the stage is cleared, without it the same drop is bad ending 1. The other two
 * bad endings come from giving the glass to the butler and from searching the grass.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 14, 五つ葉のクローバー. The best clover in the meadow has four leaves, unless one looks very closely. The
/// friend lends her magnifying glass once she has seen her butterfly.
class STAGE_CLOVER final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, bad1Anim_ojo, bad1Anim_blue, bad2Anim, bad3Anim, clearAnim, anim_ojo_mushimegane,
                       anim_blue_mushimegane, anim_osana_butterfly, anim_butterfly1, anim_butterfly2});
        disableTap(everybody);
        disableTap({normal_buterfly, desk, clover, glass});
        // These two areas belong to later links of the chain. The first appears when
        // anim_butterfly1 has finished, the second when anim_butterfly2 has.
        hide({hitArea_butterfly2, hitArea_mushimegane});

        onTap({clip("hitArea_clover")}, [this] { pickClover(); }).once();
        onTap({hitArea_mushimegane}, [this] { borrowMagnifier(); }).once();
        onTap({clip("hitArea_glass")}, [this] { searchGrass(); }).once();
        onTap({hitArea_butterfly2}, [this] { sendButterflyToFriend(); }).once();
        onDrop(ITEM_CLOVER, swipeHitArea_blue, [this] { presentClover(); });
        // The glass has two takers with opposite results: the butler ends the stage with bad
        // ending 2, while the young lady lets it go on towards the clear ending.
        onDrop(ITEM_MUSHIMEGANE, swipeHitArea_blue, [this] { giveMagnifierToBlue(); });
        onDrop(ITEM_MUSHIMEGANE, clip("swipeHitArea_ojo"), [this] { giveMagnifierToOjo(); });

        labelSounds({"SE_SASA", "SE_NOTICE", "SE_NOTICE_1", "SE_NYU", "SE_GYUIN", "SE_GASAGASA", "SE_PUYON", "SE_SHOCK",
                     "SE_CHIIN", "SE_BASA", "SE_MANUKE", "SE_JU", "SE_JARI", "SE_ATENTION1", "SE_ATENTION2",
                     "SE_ATENTION3", "SE_ATENTION4", "SE_HAKUSHU", "SE_CHA"});
        // The label in the clips and the command it stands for have different names, hence an
        // alias and not a plain entry in labelSounds.
        labelAliases({"SE_WATER_JAGUCHI_STOP"}, "STOP_SE_WATER_JAGUCHI_SMALL");

        startWith({.clip = openingAnim, .wait = 10, .replaces = {normal_ojo}});
    }

    // The butterfly is tied to the item's arrival and not to the tap on the clover. The base class
    // has to do its own work first, for every item; the magnifying glass then leaves at the check,
    // or it would start the butterfly again.
    void callBackItemGet(int itemNo) override {
        StageScript::callBackItemGet(itemNo);
        if (itemNo != ITEM_CLOVER) return;
        normal_buterfly.hide();
        playAside(anim_butterfly1, [this] { hitArea_butterfly2.show(); });
    }

private:
    static constexpr int ITEM_CLOVER = 1;
    static constexpr int ITEM_MUSHIMEGANE = 2;
    static constexpr int STEP_OJO_MUSHIMEGANE = 101;
    static constexpr int OSANA_WATCHING = 2;
    static constexpr int OSANA_WITHOUT_MAGNIFIER = 3;

    void pickClover() {
        clover.hide();
        getItem(ITEM_CLOVER);
    }

    void sendButterflyToFriend() {
        // The first flight's clip is still on stage after it has ended, so it has to go before the
        // second flight replaces it.
        hide({anim_butterfly1, normal_osana});
        // The friend's clip gets no callback of its own. The end of the butterfly's second flight
        // finishes both, hiding her animation and putting her still picture back.
        playAside(anim_osana_butterfly);
        playAside(anim_butterfly2, [this] {
            anim_osana_butterfly.hide();
            showFrame(normal_osana, OSANA_WATCHING);
            hitArea_mushimegane.show();
        });
    }

    void borrowMagnifier() {
        // Her picture changes to the frame without the glass in the same step that hands the item
        // over, so it is not seen in two places.
        showFrame(normal_osana, OSANA_WITHOUT_MAGNIFIER);
        getItem(ITEM_MUSHIMEGANE);
    }

    void giveMagnifierToOjo() {
        playSE("SE_NOTICE");
        hide({normal_ojo, normal_blue, desk});  // the scene draws the table, and the cake goes while she looks away
        playAnimationAll({anim_blue_mushimegane});
        playStepWithBarDown(STEP_OJO_MUSHIMEGANE, anim_ojo_mushimegane, [this] {
            // Only the butler returns to his normal picture. normal_ojo stays hidden, and the
            // finished anim_ojo_mushimegane goes on standing in for her until presentClover takes
            // it away.
            anim_blue_mushimegane.hide();
            normal_blue.show();
            // Set when the animation has ended and not at the drop, so the clover counts as
            // five-leaved only after she has really looked.
            isSetMushimeganeOjo = true;
        });
    }

    void presentClover() {
        playSE("SE_CHAR_TAP");
        // After the glass this clip is what shows the young lady, and it is not in everybody, so
        // the clear ending's hide list would leave her on stage twice.
        anim_ojo_mushimegane.hide();
        if (isSetMushimeganeOjo) return gotoClear({.hide = everybody, .play = {clearAnim}, .wait = seconds(1.5)});
        gotoBad(1, {.hide = {normal_ojo, normal_blue, normal_yellow, normal_green},
                    .play = {bad1Anim_ojo, bad1Anim_blue},
                    .wait = seconds(1.5)});
    }

    void giveMagnifierToBlue() {
        // The table is not one of everybody and needs hiding separately. On the way to the clear
        // ending giveMagnifierToOjo has already done it.
        desk.hide();
        gotoBad(2, {.sound = "SE_CHA", .hide = everybody, .play = {bad2Anim}, .wait = seconds(1.5)});
    }

    void searchGrass() {
        // The list is short on purpose of the scene: the young lady, the butler in blue and the
        // friend are not in it and keep their normal pictures beside the animation.
        gotoBad(3,
                {.hide = {normal_pink, glass, normal_yellow, normal_green}, .play = {bad3Anim}, .wait = seconds(1.5)});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_pink = clip("normal_pink");
    Clip& normal_yellow = clip("normal_yellow");
    Clip& normal_green = clip("normal_green");
    Clip& normal_osana = clip("normal_osana");
    Clip& normal_buterfly = clip("normal_buterfly");
    Clip& anim_butterfly1 = clip("anim_butterfly1");
    Clip& anim_butterfly2 = clip("anim_butterfly2");
    Clip& anim_osana_butterfly = clip("anim_osana_butterfly");
    Clip& anim_ojo_mushimegane = clip("anim_ojo_mushimegane");
    Clip& anim_blue_mushimegane = clip("anim_blue_mushimegane");
    Clip& bad1Anim_ojo = clip("bad1Anim_ojo");
    Clip& bad1Anim_blue = clip("bad1Anim_blue");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& desk = clip("desk");
    Clip& clover = clip("clover");
    Clip& glass = clip("glass");
    Clip& hitArea_butterfly2 = clip("hitArea_butterfly2");
    Clip& hitArea_mushimegane = clip("hitArea_mushimegane");
    Clip& swipeHitArea_blue = clip("swipeHitArea_blue");
    // Built from the references above, so it has to be declared after them. It serves both as the
    // list of figures that take no taps and as the hide list of two endings.
    const Clips everybody{normal_ojo, normal_osana, normal_blue, normal_yellow, normal_green, normal_pink};
    // Decides between the clear ending and bad ending 1 in presentClover.
    bool isSetMushimeganeOjo = false;
};

const auto registration = Registration::of<STAGE_CLOVER>("CLOVER", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
