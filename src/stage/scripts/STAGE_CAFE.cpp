/*
 * Runs a puzzle around a menu seen in close-up, which can be turned, completed with the strip and
 * ordered from. An order does not play its ending at once: `goToStartGame` starts the closing and
 * queues clips in `orderedEnding`, and `everyFrame` plays them when the closing is over. The
 * ending depends on `isSelectSpecial` and `strip`. What the uncle does meanwhile is read from
 * which of his clips are visible, so the order of hiding and showing matters throughout.
 */
#include "stage/StageScript.h"
#include "stage/ZoomView.h"

namespace stage {
namespace {

/// Stage 21, 限定パフェが食べたいわ. The limited parfait is served only to a menu that bears the winning strip, and
/// that is in the spoon bag of the uncle at the next table. The start button orders the side of the menu on show.
class STAGE_CAFE final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({bad1Anim, bad2Anim, bad2Anim_oji, bad3Anim, bad3Anim_front, clearAnim, anim_oji_sweet_come,
                       anim_oji_hukuro_get, anim_ojo_envy, zoom_menu});
        disableTap({normal_ojo, normal_blue, normal_oji, menu, desk_front, desk_behind, clip("chair_front"),
                    clip("chair_behid")});
        // `ura` is hidden because the special side is up at the start, in step with
        // `isSelectSpecial`.
        hide({ura, anim_ojo_envy, hitArea_fukuro, hitArea_sweet, swipeHitArea_zoom_menu, hitArea_menu_turn});

        const auto menuAtRest = [this] { return isMenuAtRest(); };
        onTap({clip("hitArea_oji")}, [this] { serveOji(); }).once();
        onTap({hitArea_fukuro}, [this] { openFukuro(); }).once();
        onTap({hitArea_sweet}, [this] { stealSweet(); }).once();
        onTap({clip("hitArea_menu")}, [this] { openMenu(); }).when([this] { return zoom.isClosed(); });
        onTap({hitArea_back}, [this] { putMenuDown(); }).when(menuAtRest);
        onTap({hitArea_menu_turn}, [this] { turnMenu(); }).when(menuAtRest);
        onDrop(ITEM_FUKURO, swipeHitArea_zoom_menu, [this] { fitStrip(); }).when([this] {
            return isMenuAtRest() && isSelectSpecial;
        });

        labelSounds({"SE_SASA",      "SE_PAPER",     "SE_NG",        "SE_NYU",       "SE_KIRA_STAR", "SE_DISH",
                     "SE_ATENTION1", "SE_ATENTION2", "SE_ATENTION3", "SE_ATENTION4", "SE_ATENTION5", "SE_SHOCK",
                     "SE_EAT",       "SE_KIRARIN",   "SE_PETA",      "SE_MANUKE",    "SE_NOTICE",    "SE_ATAHUTA",
                     "SE_GYUIN",     "SE_KIRAN",     "SE_KIRA_SHORT"});
        onLabel("oji_visible", [this] { uncle.hide(); });
        // The uncle opens the bag himself: the clip takes his place from its second frame.
        anim_oji_hukuro_get.addFrameScript(2, [this] { uncle.hide(); });

        setStartBtnShown(false);
        _step = STEP_GAME;
    }

    bool goToStartGame() override {
        // The closing has to start here, since the queued clips wait for its end.
        closeMenu();
        hide({hitArea_back, hitArea_menu_turn, swipeHitArea_zoom_menu});
        if (!isSelectSpecial) {
            // Works from the inside out: `order` fills the queue, `watchedByOji` adds to it, and
            // `withLateParfait` may change how it ends. If the uncle was never served, he watches
            // as waiting, the wait of one second becomes 0, and his parfait comes before the
            // result.
            gotoBad(2, withLateParfait(watchedByOji(order(bad2Anim, seconds(1)))));
        } else if (strip == Strip::MISSING) {
            gotoBad(1, withLateParfait(order(bad1Anim, seconds(1.5))));
        } else {
            // The start button is hidden while the strip settles, so the strip is fitted by the
            // time this is reached.
            gotoClear(order(clearAnim, seconds(1.5)));
        }
        return !isSelectSpecial;
    }

private:
    static constexpr int ITEM_FUKURO = 1;
    static constexpr int STEP_FUKURO_GET = 101;

    // Moves one way: missing until the drop, settling while `omote` plays, then fitted for good.
    enum class Strip { MISSING, SETTLING, FITTED };

    void everyFrame() override {
        if (!zoom.finishClosing()) return;
        hide({hitArea_menu_turn, swipeHitArea_zoom_menu});
        // The queue is empty when the menu was merely put down, and nothing plays then.
        playAnimationAll(orderedEnding);
    }

    void gameFrame() override {
        // Comes before the button is updated, so that the button returns in the same frame in
        // which the strip is fitted.
        if (strip == Strip::SETTLING && isFinishedAnimation(omote)) strip = Strip::FITTED;
        setStartBtnShown(isMenuAtRest());
    }

    // A settling strip blocks turning, putting down and ordering alike.
    bool isMenuAtRest() const { return zoom.isOpen() && strip != Strip::SETTLING; }

    void openMenu() {
        playSE("SE_KAKUDAI");
        zoom.open();
        hitArea_menu_turn.show();
        swipeHitArea_zoom_menu.setVisible(strip == Strip::MISSING);
    }

    void putMenuDown() {
        playSE("SE_BUTTON");
        closeMenu();
    }

    void closeMenu() {
        zoom.close();
        setStartBtnShown(false);
    }

    void turnMenu() {
        playSE("SE_PAPER");
        isSelectSpecial = !isSelectSpecial;
        omote.setVisible(isSelectSpecial);
        ura.setVisible(!isSelectSpecial);
        // The small menu on the table follows the close-up: frame 1 for the special side, frame 2
        // for the plain one.
        menu.gotoAndStop(isSelectSpecial ? 1 : 2);
    }

    void fitStrip() {
        playSE("SE_GYUIN");
        playFrom(omote, 2);
        strip = Strip::SETTLING;
        // `gameFrame` would hide the button too, but only when it next runs.
        setStartBtnShown(false);
    }

    void serveOji() {
        isOjiTaped = true;
        bringOjisParfait();
    }

    // Serves both the tap on the uncle, with nothing to follow, and the late parfait, where `then`
    // finishes the stage.
    void bringOjisParfait(const Action& then = {}) {
        playSE("SE_CHAR_TAP");
        hide({normal_oji, desk_behind});
        // Whoever is still at her table watches it go by.
        if (normal_ojo.visible()) {
            normal_ojo.hide();
            anim_ojo_envy.show();
            playFrom(anim_ojo_envy, 1);
        }
        // `then` is captured by value, because the callback runs after this method has returned.
        playAside(anim_oji_sweet_come, [this, then] {
            // Asks what is visible now, not what was at the start: an ending ordered in the
            // meantime has hidden her, and she must not reappear over it.
            if (anim_ojo_envy.visible()) {
                anim_ojo_envy.hide();
                normal_ojo.show();
            }
            clip("anim_oji_sweet_come.fukuro").hide();
            show({anim_oji_hukuro_get, hitArea_fukuro, hitArea_sweet});
            runIfSet(then);
        });
    }

    void openFukuro() {
        playSE("SE_SASA");
        playStepWithBarDown(STEP_FUKURO_GET, anim_oji_hukuro_get, [this] {
            anim_oji_hukuro_get.hide();
            // The clip's second frame hid him, so he has to be put back when it goes.
            uncle.show();
            getItem(ITEM_FUKURO);
        });
    }

    void stealSweet() {
        gotoBad(
            3,
            {.sound = "SE_CHAR_TAP", .hide = {normal_blue}, .play = {bad3Anim, bad3Anim_front}, .wait = seconds(1.5)});
    }

    /// An ending whose clip is shown at once and plays when the menu has closed.
    Ending order(Clip& ending, int wait) {
        // Replaces the whole queue, so further clips may be added only after this call.
        orderedEnding = {ending};
        ending.show();
        // Uses `watch`, as `play` would start the clip while the menu is still closing.
        return {.hide = {normal_blue, normal_ojo, anim_ojo_envy, desk_front, menu}, .watch = &ending, .wait = wait};
    }

    /// The plain parfait's clip acts the uncle at the next table as he sits, waiting or at his own parfait, in place
    /// of his idle picture. While his parfait is still on its way he is busy with it, and is left alone.
    Ending watchedByOji(Ending ending) {
        const bool waiting = normal_oji.visible();
        // True when the parfait has arrived and he is sitting in that clip, not busy with the bag.
        const bool feasting = anim_oji_sweet_come.visible() && uncle.visible() && anim_oji_sweet_come.isOnLastFrame();
        if (!waiting && !feasting) return ending;
        clip("bad2Anim_oji.waiting").setVisible(waiting);
        clip("bad2Anim_oji.feasting").setVisible(feasting);
        bad2Anim_oji.show();
        orderedEnding.push_back(bad2Anim_oji);
        // His idle picture has to go, or he would be seen twice.
        ending.hide.push_back(waiting ? normal_oji : uncle);
        return ending;
    }

    /// An uncle who is still waiting gets his parfait before the result, to rub it in.
    Ending withLateParfait(Ending ending) {
        // Set at the tap, so a parfait still on its way counts as served and is not brought again.
        if (isOjiTaped) return ending;
        ending.wait = 0;
        ending.instead = [this] {
            // Nothing is left to do in this step; the stage waits in it until the parfait has
            // arrived and `finish()` is called.
            runStep(STEP_BAD, [] {});
            bad2Anim_oji.hide();
            bringOjisParfait([this] { finish(); });
        };
        return ending;
    }

    Clip& zoom_menu = clip("zoom_menu");
    Clip& omote = clip("zoom_menu.omote");
    Clip& ura = clip("zoom_menu.ura");
    Clip& menu = clip("menu");
    Clip& normal_ojo = clip("normal_ojo");
    Clip& anim_ojo_envy = clip("anim_ojo_envy");
    Clip& uncle = clip("anim_oji_sweet_come.oji");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_oji = clip("normal_oji");
    Clip& desk_front = clip("desk_front");
    Clip& desk_behind = clip("desk_behind");
    Clip& anim_oji_sweet_come = clip("anim_oji_sweet_come");
    Clip& anim_oji_hukuro_get = clip("anim_oji_hukuro_get");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad2Anim_oji = clip("bad2Anim_oji");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad3Anim_front = clip("bad3Anim_front");
    Clip& clearAnim = clip("clearAnim");
    Clip& hitArea_back = clip("hitArea_back");
    Clip& hitArea_menu_turn = clip("hitArea_menu_turn");
    Clip& hitArea_fukuro = clip("hitArea_fukuro");
    Clip& hitArea_sweet = clip("hitArea_sweet");
    Clip& swipeHitArea_zoom_menu = clip("swipeHitArea_zoom_menu");
    // Must stay below `zoom_menu` and `hitArea_back`: members are initialised in the order of
    // declaration, and this one uses both.
    ZoomView zoom{zoom_menu, hitArea_back};

    bool isSelectSpecial = true;
    bool isOjiTaped = false;
    Strip strip = Strip::MISSING;
    Clips orderedEnding;
};

const auto registration = Registration::of<STAGE_CAFE>("CAFE", {.items = 1, .badEndings = 3});

}  // namespace
}  // namespace stage
