/*
 * Wires up a puzzle in which one dropper changes between an empty and a blue state. `_start` binds
 * taps and drops to handlers, and a handler either plays a scene and hands control back, or ends
 * the stage through `gotoBad` or `gotoClear`. The empty dropper becomes blue at the lunch box;
 * used on the nori it then clears the stage, while used on the cheese it sets
 * `ischangedCheeseBlue`, which changes what the next tap on the cheese does. Draining a butler
 * instead leads to ending 4 in one of three variants.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 19, おにぎり食べて. The young lady has made each butler a rice ball in his likeness, but found nothing blue
/// for the blue butler's hair. The dropper can dye the nori.
class STAGE_ONIGIRI final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, anim_luch_box, anim_cheese_spoit, anim_nori_spoit, anim_blue_NG_cheese,
                       anim_blue_NG_nori, bad1Anim, bad2Anim, bad3Anim, clearAnim, bad1_after, bad2_after, bad3_after,
                       clear_after});
        disableTap(diners);
        disableTap({normal_cheese, normal_nori});

        onTap({clip("hitArea_blue")}, [this] { gotoBad(1, withAfterScene(bad1Anim, bad1_after)); }).once();
        // The flag is read at the time of the tap, so the same area refuses the cheese before it
        // is dyed and leads to ending 2 afterwards.
        onTap({hitArea_cheese}, [this] { ischangedCheeseBlue ? serveBlueCheese() : refuseCheese(); });
        onTap({clip("hitArea_nori")}, [this] { refuse(STEP_NG_NORI, anim_blue_NG_nori); });
        // Dyeing the cheese gives the empty dropper back, so this area has to accept a second
        // drop; without it the nori could no longer be dyed after the cheese.
        onDrop(ITEM_SPUIT_EMPTY, clip("swipeHitArea_lunchBox"), [this] { drawInk(); }).keepArea();
        // The numbers 1 to 3 must stay within the three variants registered for ending 4 at the
        // bottom.
        declareDraining("yellow", 1);
        declareDraining("green", 2);
        declareDraining("pink", 3);
        onDrop(ITEM_SPUIT_BLUE, clip("swipeHitArea_nori"), [this] { dyeNori(); });
        onDrop(ITEM_SPUIT_BLUE, clip("swipeHitArea_cheese"), [this] { dyeCheese(); });
        onDrop(ITEM_SPUIT_BLUE, clip("swipeHitArea_blue"),
               [this] { gotoBad(3, withAfterScene(bad3Anim, bad3_after, "SE_SASA")); });
        declareSounds();

        getItemWithoutPop(ITEM_SPUIT_EMPTY);
        // This is a copy because `diners` also serves as the hide list of the endings, which
        // leaves out the cheese and the nori.
        Clips table = diners;
        table.insert(table.end(), {normal_cheese, normal_nori});
        // The footer is closed while the opening shows and comes back with the default picture.
        startWith({.clip = openingAnim,
                   .wait = 10,
                   .replaces = table,
                   .onShow = [this] { closeFooter(); },
                   .setDefault = [this] { showFooter(); }});
        setBGMFlag = true;
    }

private:
    static constexpr int ITEM_SPUIT_EMPTY = 1;
    static constexpr int ITEM_SPUIT_BLUE = 2;
    static constexpr int STEP_NG_CHEESE = 100;
    static constexpr int STEP_NG_NORI = 101;
    static constexpr int STEP_ANIM_LUNCH_BOX = 102;
    static constexpr int STEP_ANIM_CHEESE_SPOIT = 103;
    static constexpr int STEP_ANIM_NORI_SPOIT = 104;
    static constexpr int STICKER_REFUSAL = 5;

    void declareSounds() {
        labelSounds({"SE_NOTICE",   "SE_SUITEKI_LOOP", "SE_PUYON",
                     "SE_SPO",      "SE_PLA_OPEN",     "SE_PLA_CLOSE",
                     "SE_SASA",     "SE_CHA",          "SE_BUKIMI",
                     "SE_SMELL",    "SE_MOKUMOKU",     "SE_HYUN",
                     "SE_KATI",     "SE_GYUIN",        "SE_PETA",
                     "SE_CHIIN",    "SE_KIRAN",        "SE_KIRARIN",
                     "SE_KEZURU_1", "SE_KEZURU_2",     "SE_KEZURU_3",
                     "SE_FURIKAKE", "SE_KATAKATA",     "SE_MANUKE",
                     "SE_CHANGE",   "SE_NG",           "STOP_SE_SUITEKI_LOOP"});
        labelAliases({"SE_CHU"}, "SE_PACHI");
        labelAliases({"SE_FURIKAKE1", "SE_FURIKAKE2", "SE_FURIKAKE3"}, "SE_FURIKAKE");
    }

    /// The empty dropper draws the colour out of a butler; `colorNo` picks his picture for the result.
    void declareDraining(const std::string& colour, int colorNo) {
        Clip& idle = clip("normal_" + colour);
        Clip& ending = clip("bad4Anim_" + colour);
        // These clips are missing from the list in `_start`, since their names are built from the
        // colour here.
        initAnimation({ending});
        // `idle` and `ending` refer to the clips themselves, so capturing them by reference stays
        // valid after this method returns. `colorNo` is a local value and has to be captured by
        // copy.
        onDrop(ITEM_SPUIT_EMPTY, clip("swipeHitArea_" + colour), [this, &idle, &ending, colorNo] {
            resultAnimPatern = colorNo;
            // Only the drained butler is hidden; the others stay on screen beside the ending,
            // unlike in `withAfterScene`, which hides all the diners.
            gotoBad(4, {.sound = "SE_SASA", .hide = {idle}, .play = {ending}, .wait = seconds(1.5)});
        });
    }

    /// Plays `scene` and rewinds it for the next time.
    void playRepeatable(int step, Clip& scene, Action then) {
        // The scene is put away before `then` runs, so a follow-up that shows an idle picture does
        // not overlap with it. `then` is captured by copy because it runs after this call has
        // returned.
        playStep(step, scene, [&scene, then] {
            putAway(scene);
            then();
        });
    }

    // Shared by the cheese and nori refusals. The idle blue butler is hidden while the refusal
    // plays and shown again by the callback, so each call leaves the table as it found it.
    void refuse(int step, Clip& refusal) {
        playSE("SE_NOTICE");
        normal_blue.hide();
        awardSticker(STICKER_REFUSAL);
        playRepeatable(step, refusal, [this] { normal_blue.show(); });
    }

    void refuseCheese() { refuse(STEP_NG_CHEESE, anim_blue_NG_cheese); }

    void drawInk() {
        playSE("SE_SASA");
        // The blue dropper is handed over only when the scene has finished, not at the drop.
        playRepeatable(STEP_ANIM_LUNCH_BOX, anim_luch_box, [this] { getItem(ITEM_SPUIT_BLUE); });
    }

    // Unlike the repeatable scenes, this one is not put away: `anim_cheese_spoit` stands in for
    // the hidden `normal_cheese` until `serveBlueCheese` hides it.
    void dyeCheese() {
        playSE("SE_SASA");
        normal_cheese.hide();
        playStep(STEP_ANIM_CHEESE_SPOIT, anim_cheese_spoit, [this] {
            ischangedCheeseBlue = true;
            getItem(ITEM_SPUIT_EMPTY);
        });
    }

    void dyeNori() {
        playSE("SE_SASA");
        normal_nori.hide();
        playStep(STEP_ANIM_NORI_SPOIT, anim_nori_spoit, [this] {
            anim_nori_spoit.hide();
            gotoClear(withAfterScene(clearAnim, clear_after, "SE_SASA"));
        });
    }

    void serveBlueCheese() {
        // Neither clip belongs to `diners`, so the ending would not hide them by itself.
        hide({hitArea_cheese, anim_cheese_spoit});
        gotoBad(2, withAfterScene(bad2Anim, bad2_after, "SE_START_BTN"));
    }

    /// The stage is silent, its after-scenes too.
    Ending withAfterScene(Clip& ending, Clip& after, const std::string& sound = "") const {
        return {.sound = sound,
                .hide = diners,
                .play = {ending},
                .wait = seconds(1),
                .after = AfterScene{.clip = after,
                                    .wait = seconds(1.5),
                                    .fadeMusic = false,
                                    .music = "",
                                    .playAt = FADE_MODE_RETURN,
                                    .watchAt = FADE_MODE_RETURN}};
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_cheese = clip("normal_cheese");
    Clip& normal_nori = clip("normal_nori");
    Clip& anim_luch_box = clip("anim_luch_box");
    Clip& anim_cheese_spoit = clip("anim_cheese_spoit");
    Clip& anim_nori_spoit = clip("anim_nori_spoit");
    Clip& anim_blue_NG_cheese = clip("anim_blue_NG_cheese");
    Clip& anim_blue_NG_nori = clip("anim_blue_NG_nori");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& bad1_after = clip("bad1_after");
    Clip& bad2_after = clip("bad2_after");
    Clip& bad3_after = clip("bad3_after");
    Clip& clear_after = clip("clear_after");
    Clip& hitArea_cheese = clip("hitArea_cheese");
    // Members are initialised in the order of declaration, so this list must stay below
    // `normal_blue`.
    const Clips diners{normal_blue, clip("normal_yellow"), clip("normal_green"), clip("normal_pink"),
                       clip("normal_lunch_box")};
    // Set once by `dyeCheese` and not cleared again in this class.
    bool ischangedCheeseBlue = false;
};

// The two items are the empty and the blue dropper; the pair {4, 3} gives ending 4 its three
// variants, one for each `declareDraining` call.
const auto registration =
    Registration::of<STAGE_ONIGIRI>("ONIGIRI", {.items = 2, .badEndings = 4, .awards = 1, .variants = {{4, 3}}});

}  // namespace
}  // namespace stage
