/*
 * Runs a one-screen stage whose solution is a chain: take the seed, sow it, set the plant on the
 * customer, then tap the florist. Progress is kept in which clips and hit areas are visible, with
 * no flags: each scene hides the idle pictures it replaces and shows those of the next state when
 * it ends. The merchant's two other wares, and the plant given to the young lady, lead to bad
 * endings.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 10, 今日は父の日. A talkative customer keeps the florist to herself, and the merchant's wares are not to be
/// trusted. The seed grows into something that clears the shop.
class STAGE_FATHER final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, bad1Anim, bad2Anim, bad3Anim, clearAnim, bad1_after, bad2_after, clear_after,
                       normal_shonin, anim_customer, anim_plant});
        disableTap({normal_ojo, normal_blue, normal_staff, komari_staff, normal_customer, bikkuri_customer,
                    normal_plant, seed, kamen, book, desk, clip("kadan")});
        // These belong to later states. sowSeed brings in the startled customer, and
        // scareCustomerOff the florist who is free to serve; while hitArea_staff is hidden,
        // buyFlowers is out of reach.
        hide({bikkuri_customer, komari_staff, hitArea_staff});

        onTap({clip("hitArea_kamen")}, [this] { buyFromMerchant(1, bad1Anim, bad1_after, seconds(1)); }).once();
        onTap({clip("hitArea_book")}, [this] { buyFromMerchant(2, bad2Anim, bad2_after, seconds(1.5)); }).once();
        onTap({clip("hitArea_seed")}, [this] { takeSeed(); }).once();
        onTap({hitArea_staff}, [this] { buyFlowers(); }).once();
        onDrop(ITEM_SEED, clip("swipeHitArea_plant"), [this] { sowSeed(); });
        // The plant has two targets: the young lady gives bad ending 3, the customer moves the
        // stage on.
        onDrop(ITEM_PLANT, clip("swipeHitArea_ojo"), [this] { givePlantToOjo(); });
        onDrop(ITEM_PLANT, clip("swipeHitArea_customer"), [this] { scareCustomerOff(); });

        labelSounds({"SE_JARI", "SE_PAKA", "SE_NOTICE", "SE_HIRAMEKI", "SE_BASA", "SE_KAMITUKI", "SE_PAPA", "SE_WALK2",
                     "SE_GYUIN", "SE_PAPER_BOX", "SE_CHA", "SE_BUKIMI", "SE_SASA", "SE_NYU", "SE_ATAHUTA", "SE_HEART"});
        labelAliases({"SE_WINK", "SE_WINK1", "SE_WINK2"}, "SE_WINK");
        labelAliases({"SE_FURIKAKE", "SE_FURIKAKE_1", "SE_FURIKAKE_2"}, "SE_FURIKAKE");
        labelAliases({"SE_KIRARIN", "SE_KIRARIN2"}, "SE_KIRARIN");

        // The merchant moves all the time, so he is set going before the opening and is not among
        // the clips it replaces.
        playAnimationAll({normal_shonin});
        startWith({.clip = openingAnim, .replaces = {normal_ojo, normal_blue}});
    }

private:
    static constexpr int ITEM_SEED = 1;
    static constexpr int ITEM_PLANT = 2;
    static constexpr int STEP_PLANT_GROW = 100;
    static constexpr int STEP_CUSTOMER_REMOVE = 101;

    // Taking the seed costs nothing, unlike the mask and the book, which end the stage on the
    // first tap.
    void takeSeed() {
        seed.hide();
        getItem(ITEM_SEED);
    }

    // Both clips act the florist, or the young lady and the butler, themselves: their idle pictures step aside
    // meanwhile.
    void sowSeed() {
        hide({normal_customer, normal_plant, normal_staff});
        // Items come last: when the player gets the plant, the startled customer is already in
        // place to have it dropped on her. normal_customer and normal_plant do not return.
        playStep(STEP_PLANT_GROW, anim_plant, [this] {
            anim_plant.hide();
            show({bikkuri_customer, normal_staff});
            getItem(ITEM_PLANT);
        });
    }

    // Needs the plant, so sowSeed has run and bikkuri_customer is the picture to remove.
    // Afterwards normal_staff stays hidden and komari_staff takes its place, along with the hit
    // area that opens the way to the clear ending.
    void scareCustomerOff() {
        playSE("SE_CHAR_TAP");
        hide({normal_staff, bikkuri_customer, normal_ojo, normal_blue});
        playStep(STEP_CUSTOMER_REMOVE, anim_customer, [this] {
            anim_customer.hide();
            show({komari_staff, hitArea_staff, normal_ojo, normal_blue});
        });
    }

    // Shared by endings 1 and 2, which show the purchase and then a second scene at home. The
    // first wait is one second for both; waitAtHome applies to the second scene, so the book gives
    // 1 and then 1.5 seconds.
    void buyFromMerchant(int badNo, Clip& purchase, Clip& atHome, int waitAtHome) {
        gotoBad(badNo, {.hide = {normal_ojo, normal_blue, normal_shonin, desk, kamen, book},
                        .play = {purchase},
                        .wait = seconds(1),
                        .after = AfterScene{.clip = atHome, .wait = waitAtHome}});
    }

    void givePlantToOjo() { gotoBad(3, {.hide = {normal_ojo, normal_blue}, .play = {bad3Anim}, .wait = seconds(1.5)}); }

    // Hides komari_staff, not normal_staff, because the florist was swapped in scareCustomerOff
    // before this tap became possible.
    void buyFlowers() {
        gotoClear({.hide = {normal_ojo, normal_blue, komari_staff},
                   .play = {clearAnim},
                   .wait = seconds(1),
                   .after = AfterScene{.clip = clear_after, .wait = seconds(1)}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_shonin = clip("normal_shonin");
    Clip& normal_staff = clip("normal_staff");
    Clip& komari_staff = clip("komari_staff");
    Clip& normal_customer = clip("normal_customer");
    Clip& bikkuri_customer = clip("bikkuri_customer");
    Clip& anim_customer = clip("anim_customer");
    Clip& normal_plant = clip("normal_plant");
    Clip& anim_plant = clip("anim_plant");
    Clip& seed = clip("seed");
    Clip& kamen = clip("kamen");
    Clip& book = clip("book");
    Clip& desk = clip("desk");
    Clip& hitArea_staff = clip("hitArea_staff");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& bad1_after = clip("bad1_after");
    Clip& bad2_after = clip("bad2_after");
    Clip& clear_after = clip("clear_after");
};

// Two items and three bad endings, matching the ITEM_ constants and the numbers given to gotoBad.
const auto registration = Registration::of<STAGE_FATHER>("FATHER", {.items = 2, .badEndings = 3});

}  // namespace
}  // namespace stage
