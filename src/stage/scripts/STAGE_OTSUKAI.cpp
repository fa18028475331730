/*
 * Lets the player prepare a shopping trip and judges it when the start button is pressed. Taps and
 * drops change two pieces of state, the memo in the young lady's hand (`ojoSoubiStep`) and whether
 * the cart is there (`isSetCart`), and `goToStartGame` picks the ending from them. No memo leads
 * to ending 2 and the plain memo to ending 1; the annotated memo clears the stage with the cart
 * and leads to ending 3 without it. The two preparation scenes run through `interrupt`, which
 * keeps the start button out of use until their results are in place.
 */
#include <utility>

#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 18, はじめてのおつかい. The young lady can neither read her shopping list nor carry what is on it. The blue
/// butler writes in the readings, and a half-price stampede leaves a cart behind.
class STAGE_OTSUKAI final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({bad1Anim, bad2Anim, bad2Anim_front, bad3Anim_back, bad3Anim, bad3Anim_front, clearAnim,
                       clearAnim_front, bad1_after, bad2_after, clear_after, anim_bento, anim_blue_write});
        disableTap({normal_ojo, normal_blue, normal_staff, cart, clip("shelf"), other_memo, normal_bento});
        // The cart appears only once `markDownLunches` has finished.
        hide({cart});

        // Checked when a memo is dropped, so that a memo already in her hand is not overwritten
        // and lost.
        const auto isEmptyHanded = [this] { return ojoSoubiStep == NO_MEMO; };
        Clip& swipeHitArea_ojo = clip("swipeHitArea_ojo");
        onTap({clip("hitArea_sticker")}, [this] { takeSticker(); }).once();
        onTap({clip("hitArea_memo")}, [this] { takeMemo(); });
        onDrop(ITEM_STICKER, clip("swipeHitArea_obento"), [this] { markDownLunches(); });
        onDrop(ITEM_NORMAL_MEMO, clip("swipeHitArea_blue"), [this] { writeReadings(); });
        for (const int memo : {ITEM_NORMAL_MEMO, ITEM_HOSOKU_MEMO}) {
            // Both memos share one drop area, which has to stay in use because a memo can be taken
            // back and given again. `memo` is captured by copy, as the loop variable is gone when
            // the drop happens.
            onDrop(memo, swipeHitArea_ojo, [this, memo] { giveMemo(memo); }).keepArea().when(isEmptyHanded);
        }

        labelSounds({"SE_SASA",
                     "SE_PAPER",
                     "SE_CRACKER",
                     "SE_CART_IN",
                     "SE_WRITE_MARKER",
                     "SE_DASH_MANY",
                     "SE_TAORERU",
                     "SE_NOTICE",
                     "SE_KATAKATA",
                     "SE_KIRARIN",
                     "SE_SHOCK",
                     "SE_HATENA",
                     "SE_NYU",
                     "SE_PETA_1",
                     "SE_PETA_2",
                     "SE_PETA_3",
                     "SE_PETA_4",
                     "SE_ATENTION1",
                     "SE_ATENTION2",
                     "SE_ATENTION3",
                     "SE_SHAKIN",
                     "SE_PAKA_LOOP",
                     "SE_PAKA_LOOP_3",
                     "SE_EAT",
                     "SE_HIRAMEKI",
                     "SE_FALL_SOMETHING",
                     "SE_CHA",
                     "STOP_SE_KATAKATA",
                     "STOP_SE_WRITE_MARKER"});
        // There is no opening scene, so play begins at once.
        _step = STEP_GAME;
    }

    // Each press leads to exactly one ending. The button is hidden first, and the result is true
    // on every path.
    bool goToStartGame() override {
        setStartBtnShown(false);
        if (ojoSoubiStep == NO_MEMO) {
            shopFromStrayMemo();
        } else if (ojoSoubiStep == ITEM_NORMAL_MEMO) {
            // She holds the plain memo from the start, so pressing the button without doing
            // anything else ends here.
            shopByGuesswork();
        } else {
            // Only the annotated memo is left at this point, because `setMemoInHand` is called
            // with 0, 1 or 2 alone.
            isSetCart ? shopWithCart() : shopByHand();
        }
        return true;
    }

private:
    static constexpr int NO_MEMO = 0;
    static constexpr int ITEM_NORMAL_MEMO = 1;
    static constexpr int ITEM_HOSOKU_MEMO = 2;
    static constexpr int ITEM_STICKER = 3;
    static constexpr int STEP_BLUE_WRITE = 100;
    static constexpr int STEP_BENTO_STICKER = 101;
    // This frame also serves as state: `shopByHand` reads it to tell whether the sticker has been
    // taken.
    static constexpr int STAFF_WITHOUT_STICKER = 2;
    /// The young lady's frame for each value of `ojoSoubiStep`.
    static constexpr int OJO_FRAMES[] = {2, 1, 3};

    void takeSticker() {
        normal_staff.gotoAndStop(STAFF_WITHOUT_STICKER);
        getItem(ITEM_STICKER);
    }

    // Changes the value and the picture together, so the two cannot drift apart. `memo` indexes
    // `OJO_FRAMES` and must be 0 to 2: an empty hand (0) shows frame 2, the plain memo (1) frame 1
    // and the annotated one (2) frame 3.
    void setMemoInHand(int memo) {
        ojoSoubiStep = memo;
        normal_ojo.gotoAndStop(OJO_FRAMES[memo]);
    }

    void takeMemo() {
        // With an empty hand there is nothing to give back, and item number 0 does not exist.
        if (ojoSoubiStep == NO_MEMO) return;
        // The item has to be handed over before the next line overwrites its number.
        getItem(ojoSoubiStep);
        setMemoInHand(NO_MEMO);
    }

    void giveMemo(int memo) {
        playSE("SE_PAPER");
        setMemoInHand(memo);
    }

    /// Plays `scene` with the item bar down and the start button out of use.
    void interrupt(int step, Clip& scene, Action then) {
        // The button is released only after `then` has run, so a press cannot be judged on state
        // that the scene is about to change.
        setDimmed(*startBtn, true);
        playStepWithBarDown(step, scene, [this, &scene, then = std::move(then)] {
            scene.hide();
            then();
            setDimmed(*startBtn, false);
        });
    }

    // Trades the plain memo for the annotated one. The idle butler is hidden during the scene and
    // returns before the new item is given.
    void writeReadings() {
        playSE("SE_PAPER");
        normal_blue.hide();
        interrupt(STEP_BLUE_WRITE, anim_blue_write, [this] {
            normal_blue.show();
            getItem(ITEM_HOSOKU_MEMO);
        });
    }

    // The idle lunches stay hidden for good, and the cart takes effect only in the callback, where
    // its picture and its flag are set together.
    void markDownLunches() {
        playSE("SE_SASA");
        normal_bento.hide();
        interrupt(STEP_BENTO_STICKER, anim_bento, [this] {
            cart.show();
            isSetCart = true;
        });
    }

    void shopByGuesswork() {
        gotoBad(1, {.hide = {normal_ojo},
                    .play = {bad1Anim},
                    .wait = seconds(1),
                    .after = AfterScene{.clip = bad1_after, .wait = seconds(1)}});
    }

    void shopFromStrayMemo() {
        gotoBad(2, {.hide = {normal_ojo, other_memo},
                    .play = {bad2Anim, bad2Anim_front},
                    .wait = seconds(1),
                    .after = AfterScene{
                        .clip = bad2_after, .wait = seconds(1.5), .onCovered = [this] { playSE("SE_CRACKER"); }}});
    }

    /// The clerk steps out of her idle picture into the back of the ending, with her sticker if she still has it.
    void shopByHand() {
        // Set before the ending starts to play. If the sticker was taken, the clerk stands on
        // frame 2 and `half_price` is hidden, even if the sticker was never used on the lunches.
        bad3Anim_back.clip("half_price").setVisible(normal_staff.currentFrame() != STAFF_WITHOUT_STICKER);
        gotoBad(3, {.hide = {normal_blue, normal_ojo, normal_staff},
                    .play = {bad3Anim, bad3Anim_back, bad3Anim_front},
                    .wait = seconds(1)});
    }

    void shopWithCart() {
        // Reached only with `isSetCart` true, so the idle cart is on screen and has to be hidden
        // along with the characters. The ending runs to its `GOTO_RESULT` label.
        gotoClear({.hide = {normal_blue, normal_ojo, cart},
                   .play = {clearAnim, clearAnim_front},
                   .until = "GOTO_RESULT",
                   .wait = seconds(0.5),
                   .after = AfterScene{.clip = clear_after, .wait = seconds(1)}});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& anim_blue_write = clip("anim_blue_write");
    Clip& normal_staff = clip("normal_staff");
    Clip& normal_bento = clip("normal_bento");
    Clip& anim_bento = clip("anim_bento");
    Clip& cart = clip("cart");
    Clip& other_memo = clip("other_memo");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad2Anim_front = clip("bad2Anim_front");
    Clip& bad3Anim_back = clip("bad3Anim_back");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad3Anim_front = clip("bad3Anim_front");
    Clip& clearAnim = clip("clearAnim");
    Clip& clearAnim_front = clip("clearAnim_front");
    Clip& bad1_after = clip("bad1_after");
    Clip& bad2_after = clip("bad2_after");
    Clip& clear_after = clip("clear_after");
    /// The memo in the young lady's hand, by its item number.
    int ojoSoubiStep = ITEM_NORMAL_MEMO;
    bool isSetCart = false;
};

// The counts match the item numbers 1 to 3 and the three `gotoBad` calls above.
const auto registration = Registration::of<STAGE_OTSUKAI>("OTSUKAI", {.items = 3, .badEndings = 3});

}  // namespace
}  // namespace stage
