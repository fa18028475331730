/*
 * Runs a stage split over two screens, shop and street, with screenType naming the one in play.
 * _start registers the taps and drops for both at once, and most carry a condition that reads
 * screenType, so a change of screen needs no new registration. A door tap blacks the picture out,
 * swaps the screens under the blackout and then closes the door on the other side. In the street,
 * taking the lid uncovers the crack's tap area, and laying it over the hole changes which bad
 * ending the tail leads to. The endings go to gotoBad or gotoClear as descriptions of what to
 * hide, play and wait for.
 */
#include "stage/StageScript.h"
#include "stage/ZoomView.h"

namespace stage {
namespace {

/// Stage 13, ネコとたわむれたいわ. The pet shop has no cats left. In the street a manhole lid hides a crack in the
/// wall, and the cats are behind that.
class STAGE_CAT final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({clear_after, bad1_after, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, shopDoor.opening,
                       shopDoor.closing, streetDoor.opening, streetDoor.closing, outside_normal_tail, zoom_poster});
        disableTap({normal_ojo, normal_blue, catEar, outside_normal_blue, outside_manhole_wall, outside_manhole_road,
                    outside_kiretsu, clip("outside.outside_kadan")});
        show({shopDoor.opening, outside_normal_tail});
        // The crack's tap area stays hidden until takeManhole shows it, so the lid has to come off
        // the wall before strikeKiretsu can count a blow.
        hide({blackFade, outside_manhole_road, outisode_hitArea_kiretsu});

        declareShop();
        declareStreet();
        // Both screens have a poster to tap, and both taps open the same zoomed view.
        onTap({clip("hitArea_poster"), clip("outside.outisode_hitArea_poster")}, [this] { openPoster(); });
        onTap({hitArea_back}, [this] { closePoster(); });

        labelSounds({"SE_BASA",      "SE_KIRARIN",   "SE_FALL_SOMETHING", "SE_JARI",      "SE_GATAGOTO",
                     "SE_CHIIN",     "SE_GATA1",     "SE_GATA2",          "SE_NOTICE",    "SE_SASA",
                     "SE_MANUKE",    "SE_PAPA",      "SE_SHOCK",          "SE_CAT",       "SE_NYU",
                     "SE_NG",        "SE_GASAGASA",  "SE_KINZOKU",        "SE_ATENTION1", "SE_ATENTION2",
                     "SE_ATENTION3", "SE_ATENTION4", "SE_ATENTION5",      "SE_RUN",       "SE_MOKUGYO",
                     "SE_RUN_STOP"});
        // There is no opening clip to wait for here, so play starts as soon as everything above is
        // registered.
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_CAT_EAR = 1;
    static constexpr int ITEM_MANHOLE = 2;
    static constexpr int STEP_SCREEN_CHANGE = 100;
    static constexpr int SCREEN_MAIN = 1;
    static constexpr int SCREEN_OUTSIDE = 2;
    static constexpr int KIRETSU_BROKEN = 3;
    // The street is moved to this x as well as hidden while the shop is showing, and comes back to
    // 0 when it is entered.
    static constexpr double OUTSIDE_PARKED_X = 880;

    /// The automatic door as one of the screens shows it.
    struct Door {
        Clip& opening;
        Clip& closing;
    };

    void declareShop() {
        // The lambda reads screenType through this at the time of the check, so it follows later
        // changes of screen instead of keeping the value from registration.
        const auto inShop = [this] { return screenType == SCREEN_MAIN; };
        onTap({clip("hitArea_cat_ear")}, [this] { takeCatEar(); }).once().when(inShop);
        onTap({clip("hitArea_registar"), clip("hitArea_blue")}, [this] { buyCat(); }).once().when(inShop);
        onTap({clip("hitArea_door")}, [this] { startChangeScreen(); }).when(inShop);
        onDrop(ITEM_CAT_EAR, clip("swipeHitArea_blue"), [this] { dressBlueAsCat(); }).when(takesDropsOn(SCREEN_MAIN));
    }

    void declareStreet() {
        const auto inStreet = [this] { return screenType == SCREEN_OUTSIDE; };
        onTap({clip("outside.outisode_hitArea_door")}, [this] { startChangeScreen(); }).when(inStreet);
        onTap({clip("outside.outside_hitArea_manhole")}, [this] { takeManhole(); }).once().when(inStreet);
        onTap({clip("outside.outisode_hitArea_tail")}, [this] { chaseTail(); }).when(inStreet);
        onTap({outisode_hitArea_kiretsu}, [this] { strikeKiretsu(); }).when(inStreet);
        onDrop(ITEM_MANHOLE, clip("outside.outside_swipeHitArea_holl"), [this] {
            coverHole();
        }).when(takesDropsOn(SCREEN_OUTSIDE));
    }

    // Drops also need the zoomed poster out of the way. The screen number is captured by value
    // because the condition is kept after this call has returned.
    Condition takesDropsOn(int screen) {
        return [this, screen] { return screenType == screen && !poster.coversScene(); };
    }

    void gameFrame() override { poster.finishClosing(); }

    // Opening asks for isClosed and closing asks for isOpen. A tap that finds the poster in
    // neither state, such as partway through closing, therefore does nothing and makes no sound.
    void openPoster() {
        if (!poster.isClosed()) return;
        poster.open();
        playSE("SE_BUTTON");
    }

    void closePoster() {
        if (!poster.isOpen()) return;
        poster.close();
        playSE("SE_BUTTON");
    }

    void startChangeScreen() {
        doorOpen();
        playSE("SE_AUT_DOOR");
        // The order inside the callback matters. The door opened above belongs to the old screen,
        // and changeScreen has to flip screenType before doorClose asks door() which one to close.
        // Leaving the shop thus opens shopDoor and closes streetDoor.
        blackOutStep(STEP_SCREEN_CHANGE, blackFade, [this] {
            changeScreen();
            doorClose();
        });
    }

    void changeScreen() {
        // Taken before screenType is overwritten, because the lines below still need to know the
        // direction of the change.
        const bool goesOut = screenType == SCREEN_MAIN;
        screenType = goesOut ? SCREEN_OUTSIDE : SCREEN_MAIN;
        outside.setVisible(goesOut);
        outside.setX(goesOut ? 0 : OUTSIDE_PARKED_X);
        // The tail is animated only while the street is showing; going back inside resets it, so
        // the next visit starts it afresh.
        goesOut ? playAnimationAll({outside_normal_tail}) : resetSymbol({outside_normal_tail});
    }

    // The answer depends on screenType at the moment of the call, so the same call gives a
    // different door before and after changeScreen.
    const Door& door() const { return screenType == SCREEN_MAIN ? shopDoor : streetDoor; }

    void doorOpen() {
        // Opening and closing are separate clips of one door, so the other is hidden first to keep
        // the two pictures from overlapping.
        door().closing.hide();
        playFrom(door().opening, 2);
    }

    void doorClose() {
        door().opening.hide();
        playFrom(door().closing, 2);
    }

    void takeCatEar() {
        catEar.hide();
        getItem(ITEM_CAT_EAR);
    }

    void takeManhole() {
        outside_manhole_wall.hide();
        outisode_hitArea_kiretsu.show();
        getItem(ITEM_MANHOLE);
    }

    void coverHole() {
        playSE("SE_KINZOKU");
        outside_manhole_road.show();
        // Read by chaseTail: with the lid over the hole the tail leads to ending 4, without it to
        // ending 3.
        isSetManhle = true;
    }

    void buyCat() {
        gotoBad(1, {.sound = "SE_SASA",
                    .hide = {normal_ojo, normal_blue},
                    .play = {bad1Anim},
                    .wait = seconds(1),
                    .after = AfterScene{.clip = bad1_after, .wait = seconds(2), .playAt = FADE_MODE_RETURN}});
    }

    void dressBlueAsCat() {
        gotoBad(2, {.sound = "SE_PUYON", .hide = {normal_ojo, normal_blue}, .play = {bad2Anim}, .wait = seconds(1.5)});
    }

    void chaseTail() {
        gotoBad(isSetManhle ? 4 : 3, {.hide = {outside_normal_tail, outside_normal_blue},
                                      .play = {isSetManhle ? bad4Anim : bad3Anim},
                                      .wait = seconds(1.5)});
    }

    void strikeKiretsu() {
        playSE("SE_ZAKU");
        // The count starts at 1. The first blow makes it 2 and shows frame 2 of the crack; the
        // second makes it 3, which equals KIRETSU_BROKEN, and falls through to the clear ending. A
        // higher limit would need a matching frame for each extra blow.
        if (++kiretsuStep < KIRETSU_BROKEN) return outside_kiretsu.gotoAndStop(kiretsuStep);
        gotoClear({.hide = {outside_kiretsu, outisode_hitArea_kiretsu, outside_normal_blue},
                   .play = {clearAnim},
                   .wait = seconds(1),
                   .after = AfterScene{.clip = clear_after, .wait = seconds(4), .waitFrom = FADE_MODE_END}});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& catEar = clip("catEar");
    Clip& zoom_poster = clip("zoom_poster");
    Clip& hitArea_back = clip("hitArea_back");
    Clip& blackFade = clip("blackFade");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad1_after = clip("bad1_after");
    Clip& clear_after = clip("clear_after");
    Clip& outside = clip("outside");
    Clip& outside_normal_blue = clip("outside.outside_normal_blue");
    Clip& outside_normal_tail = clip("outside.outside_normal_tail");
    Clip& outside_manhole_wall = clip("outside.outside_manhole_wall");
    Clip& outside_manhole_road = clip("outside.outside_manhole_road");
    Clip& outside_kiretsu = clip("outside.outside_kiretsu");
    Clip& outisode_hitArea_kiretsu = clip("outside.outisode_hitArea_kiretsu");
    Clip& bad3Anim = clip("outside.bad3Anim");
    Clip& bad4Anim = clip("outside.bad4Anim");
    Clip& clearAnim = clip("outside.clearAnim");
    Door shopDoor{clip("openDoor"), clip("closeDoor")};
    Door streetDoor{clip("outside.outside_openDoor"), clip("outside.outside_closeDoor")};
    // Members are initialised in the order of declaration, so this has to stay below the two
    // references it is built from.
    ZoomView poster{zoom_poster, hitArea_back};

    int screenType = SCREEN_MAIN;
    // Doubles as the frame number of outside_kiretsu, which is why it starts at 1 and not at 0.
    int kiretsuStep = 1;
    bool isSetManhle = false;
};

// The counts have to agree with the class: two ITEM_ numbers, and gotoBad called with 1 to 4. The
// unnamed namespace lets each stage use this same variable name without a clash.
const auto registration = Registration::of<STAGE_CAT>("CAT", {.items = 2, .badEndings = 4});

}  // namespace
}  // namespace stage
