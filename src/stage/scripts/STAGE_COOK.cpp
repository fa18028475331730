/*
 * Lets the player choose an assistant by tapping a colour twice, and picks the ending from that
 * choice and the state of the pot. The first tap shows a butler, and while the yellow one is up
 * his spice can be taken. Dropping it in the pot swaps the single chef for three, who get ready
 * only while green is chosen. Green then clears the stage if they are ready and fails otherwise;
 * blue and yellow are bad endings in any case. The state of the music is kept outside the stage,
 * in main.pro, so that a retry knows whether to start it again.
 */
#include "progress/Pro.h"
#include "shell/Main.h"
#include "stage/SelectButtons.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 6, レッツ 看病飯. The young lady cooks for a sick butler and needs an assistant. Only the green one can save
/// the dish, and only with the chefs whom the yellow one's spice brings running.
class STAGE_COOK final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, openingFukidashi, normalChefFukidashi, animChef, btn_kira, bad1Anim, bad2Anim,
                       bad3Anim, clearAnim, bad1FrontAnim, bad2FrontAnim, bad3FrontAnim, clearFrontAnim, bad2ChefAnim,
                       bad2_after, bad3_after, clear_after});
        initAnimation(selects.onButtons());
        initSymbol({normal_blue, normal_yellow, normal_green, chefs});
        disableTap({normal_ojo, normalChef, clip("nabe"), clip("counter")});
        hide(selects.offButtons());
        // The spice can be taken only while the yellow butler is shown; showYellow reveals this
        // area, and a tap on any colour hides it again.
        hide({hitArea_piceGet});

        onTap({hitArea_piceGet}, [this] { takeSpice(); }).once();
        onColourTap(
            "hitArea_Blue", "blue", [this] { showBlue(); }, [this] { cookWithBlue(); });
        onColourTap(
            "hitArea_Yellow", "yellow", [this] { showYellow(); }, [this] { cookWithYellow(); });
        onColourTap(
            "hitArea_Green", "green", [this] { showGreen(); }, [this] { cookWithGreen(); });
        onTap({hitArea_chef}, [this] { askChef(); });
        onDrop(ITEM_SPICE, clip("swipeHitArea_nabe"), [this] { seasonPot(); });
        declareSounds();

        startWith({.clip = openingAnim,
                   .wait = OPENING_WAIT,
                   .onShow = [this] { openingFukidashi.show(); },
                   .onPlay = [this] { playAnimationAll({openingFukidashi}); },
                   .setDefault = [this] { setDefault(); }});
        // Bad ending 1 has no after-scene and leaves the value at 1, so a retry lets the music run
        // on. Bad ending 2 sets it to 2 and then 3, both above 1, and a retry starts the tune
        // again. The test has to come before the value is set back to MUSIC_PLAYING below.
        if (isRetry() && main.pro->StopBgm > MUSIC_PLAYING) playBGM("BGM_COOK");
        setBGMFlag = true;
        main.pro->StopBgm = MUSIC_PLAYING;
    }

private:
    static constexpr int ITEM_SPICE = 1;
    static constexpr int STEP_CHEF_ANIM = 100;
    static constexpr int OPENING_WAIT = 10;
    /// The values of `Pro::StopBgm`, which tell a retry whether the stage's music has to start again.
    static constexpr int MUSIC_PLAYING = 1;
    static constexpr int MUSIC_FADED = 2;
    static constexpr int MUSIC_REPLACED = 3;

    void declareSounds() {
        labelSounds({"SE_NYU",      "SE_PUYON",         "SE_SASA",        "SE_DISH",          "SE_TON_1",
                     "SE_TON_2",    "SE_TON_3",         "SE_TON_4",       "SE_GUUUUU",        "SE_SUITEKI",
                     "SE_ZA_SOFT",  "SE_CHIIN",         "SE_EAT",         "SE_SHOCK",         "SE_DRUM_ROLL",
                     "SE_JAN",      "SE_KIRARIN",       "SE_BUKIMI",      "SE_NOTICE",        "SE_NOTICE_1",
                     "SE_NOTICE_2", "SE_GUTUGUTU_STOP", "SE_GUUUUU_STOP", "SE_DRUM_ROLL_STOP"});
        labelAliases({"SE_CHA_1", "SE_CHA_2", "SE_CHA_3", "SE_CHA_4"}, "SE_PAKA_SMALL");
        labelAliases({"SE_GUTUGUTU", "SE_GUTUGUTU2"}, "SE_GUTUGUTU");
        labelAliases({"SE_FURIKAKE", "SE_FURIKAKE_1", "SE_FURIKAKE_2"}, "SE_FURIKAKE");
    }

    // Makes sure the speech bubble is up when play begins. If the opening has not left it showing,
    // it is put straight on its final frame and not played.
    void setDefault() {
        selects.unchoose();
        if (!openingFukidashi.visible()) {
            openingFukidashi.gotoAndStop("frameEnd");
            openingFukidashi.show();
        }
    }

    /// The first tap on a colour brings its butler in; the second makes him the assistant.
    void onColourTap(const std::string& area, const std::string& colour, Action chosen, Action confirmed) {
        // Names and actions are captured by value, because the handler is kept long after the
        // parameters of this call are gone.
        onTap({clip(area)}, [=, this] {
            // Everything that belongs to the previous choice is cleared before the new one is
            // known. The chosen action then brings back just its own butler and, for yellow, the
            // spice area.
            hide({openingFukidashi, hitArea_piceGet, normal_blue, normal_yellow, normal_green});
            // Confirming takes two taps in a row on one colour. Green, blue, blue shows green,
            // then shows blue, then cooks with blue; the change of mind in between does not count
            // as a confirmation.
            if (selects.isChosen(colour)) {
                playSE("SE_START_BTN");
                selects.confirm(colour);
                btn_kira.hide();
                confirmed();
            } else {
                playSE("SE_BUTTON");
                selects.choose(colour);
                // Has to follow choose, because cueChefs asks whether green is the colour now
                // chosen.
                cueChefs();
                chosen();
            }
        });
    }

    /// The chefs get ready for the green butler alone, and stand down for the others.
    void cueChefs() {
        if (!chefs.visible()) return;
        // Each new choice of green starts the chefs from the beginning, and choosing another
        // colour sends them back to frame 1. The confirming tap does not come through here, so it
        // cannot disturb chefs who have reached their last frame.
        selects.isChosen("green") ? chefs.gotoAndPlay("start") : chefs.gotoAndStop(1);
    }

    void showBlue() { playAnimationAll({normal_blue}); }

    void showYellow() {
        normal_yellow.show();
        // Once the spice has been taken the area stays hidden, however often the player returns to
        // yellow.
        hitArea_piceGet.setVisible(!isGetSpice);
    }

    void showGreen() { normal_green.show(); }

    void takeSpice() {
        isGetSpice = true;
        // showYellow only makes him visible and sets no frame, so he comes back later just as he
        // is left here.
        normal_yellow.gotoAndStop(2);
        normal_yellow.clip("kira").hide();
        getItem(ITEM_SPICE);
    }

    void askChef() {
        // He speaks only while he is on stage, and a tap during his speech does not start it over.
        if (!normalChef.visible() || normalChefFukidashi.visible()) return;
        playSE("SE_KAKUDAI");
        playFrom(normalChefFukidashi, 2);
    }

    void seasonPot() {
        hide({hitArea_chef, normalChef, normalChefFukidashi});
        // The buttons are dimmed for the length of the chef animation and restored in its
        // callback.
        selects.setDimmed(true);
        playStep(STEP_CHEF_ANIM, animChef, [this] {
            selects.setDimmed(false);
            animChef.hide();
            chefs.show();
            // Must come after chefs.show(), since cueChefs does nothing while they are hidden. If
            // green was chosen before the spice went in, this call is what sets them going.
            cueChefs();
            playAnimationAll({btn_kira});
        });
    }

    /// The apprentice, or the three chefs once they have come, look on from inside the ending's own clip.
    void handOnlookersTo(Clip& ending) {
        // Both visibilities have to be read before the hide below, which would turn them both to
        // false.
        ending.clip("chef").setVisible(normalChef.visible());
        ending.clip("chefs").setVisible(chefs.visible());
        hide({normalChef, chefs});
    }

    void cookWithBlue() {
        handOnlookersTo(bad1Anim);
        gotoBad(1,
                {.hide = {normal_ojo, normalChefFukidashi}, .play = {bad1Anim, bad1FrontAnim}, .wait = seconds(1.5)});
    }

    // With the spice still on its shelf the chef has his own clip here, so he is hidden, the clip
    // is added and the wait grows from 1 second to 1.5. Once it has been taken, whoever stands by,
    // the one chef or the three, stays on stage as he is.
    void cookWithYellow() {
        Ending ending{.hide = {normal_ojo, normalChefFukidashi},
                      .play = {bad2Anim, bad2FrontAnim},
                      .hear = {bad2ChefAnim},
                      .wait = seconds(1),
                      .after = badBedside(bad2_after)};
        if (!isGetSpice) {
            ending.hide.emplace_back(normalChef);
            ending.play.emplace_back(bad2ChefAnim);
            ending.wait = seconds(1.5);
        }
        bad2FrontAnim.clip("spice").setVisible(!isGetSpice);
        gotoBad(2, std::move(ending));
    }

    // Being there is not enough: the three chefs must also have played to their last frame.
    // Confirming green while they are still getting ready ruins the stew, as does green without
    // spice in the pot.
    void cookWithGreen() { chefs.visible() && chefs.isOnLastFrame() ? rescueStew() : ruinStew(); }

    void ruinStew() {
        handOnlookersTo(bad3Anim);
        gotoBad(3, {.hide = {normal_ojo, chefs},
                    .play = {bad3Anim, bad3FrontAnim},
                    .wait = seconds(1),
                    .after = badBedside(bad3_after)});
    }

    void rescueStew() {
        AfterScene recovery = bedside(clear_after);
        // The clear scene notes the replaced music when its animation starts, whereas the bad ones
        // note it when the screen is covered. Both go through MUSIC_FADED first, set by bedside.
        recovery.onAnimStart = noteMusic(MUSIC_REPLACED);
        gotoClear({.hide = {normal_ojo, normalChef, normalChefFukidashi, chefs},
                   .play = {clearAnim, clearFrontAnim},
                   .wait = seconds(1),
                   .after = recovery});
    }

    AfterScene bedside(Clip& scene) { return {.clip = scene, .wait = seconds(1), .onFade = noteMusic(MUSIC_FADED)}; }

    AfterScene badBedside(Clip& scene) {
        AfterScene relapse = bedside(scene);
        relapse.onCovered = noteMusic(MUSIC_REPLACED);
        return relapse;
    }

    // Changes nothing by itself. It returns an action that writes the value when the after-scene
    // reaches the matching moment, so building an ending leaves StopBgm alone.
    Action noteMusic(int state) {
        return [this, state] { main.pro->StopBgm = state; };
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& openingFukidashi = clip("openingFukidashi");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_yellow = clip("normal_yellow");
    Clip& normal_green = clip("normal_green");
    Clip& normalChef = clip("normalChef");
    Clip& normalChefFukidashi = clip("normalChefFukidashi");
    Clip& animChef = clip("animChef");
    Clip& chefs = clip("chefs");
    Clip& btn_kira = clip("selects.btn_kira");
    Clip& hitArea_piceGet = clip("hitArea_piceGet");
    Clip& hitArea_chef = clip("hitArea_chef");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& bad1FrontAnim = clip("bad1FrontAnim");
    Clip& bad2FrontAnim = clip("bad2FrontAnim");
    Clip& bad3FrontAnim = clip("bad3FrontAnim");
    Clip& clearFrontAnim = clip("clearFrontAnim");
    Clip& bad2ChefAnim = clip("bad2ChefAnim");
    Clip& bad2_after = clip("bad2_after");
    Clip& bad3_after = clip("bad3_after");
    Clip& clear_after = clip("clear_after");
    // The names have to match the strings given to onColourTap and the "green" asked for in
    // cueChefs.
    SelectButtons selects{clip("selects"), {"blue", "yellow", "green"}};
    // True from the moment the spice is taken, not when it goes in the pot. Whether it has been
    // used shows in chefs being visible.
    bool isGetSpice = false;
};

const auto registration = Registration::of<STAGE_COOK>("COOK", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
