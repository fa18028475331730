/*
 * Plays a stage of three phases, on the roof, in the living room and at the door, with
 * `beginPhase` as the one place that sets up each of them, both in play and from a checkpoint. In
 * the first two the player prepares the way with items and then presses the start button, and
 * `goToStartGame` picks success or a bad ending from the phase and its cleared flag. In the third
 * the outcome depends on what is done to the panel, and the button stays hidden. Between the
 * phases the stage itself moves vertically through `moveTo`, which is advanced by
 * `evenWhilePaused`.
 */
#include "game/MyMove.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 27, サンタサプライズ. The blue butler, as Santa, has three things to get past: the fire under the chimney, the
/// guard dogs and the door's security panel. Each is a checkpoint.
class STAGE_SANTA final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, openingAnim_3men, anim_yukidaruma_fall, anim_blue_1men_entotsu_in,
                       anim_blue_1men_clear, anim_blue_2men_clear, anim_tonakai_window, anim_tonakai_fall, bad1Anim,
                       bad2Anim, bad3Anim, bad4Anim, clearAnim, clear_after, entotsu, danro});
        initSymbol({normal_blue_1men, normal_blue_3men});
        initSymbol(livingRoomCast);
        disableTap({normal_yukidaruma, dish, window, door, clip("security")});
        playAnimationAll({entotsu, danro});

        declareActions();
        // Hides the areas of every phase, so that beginPhase() need only show the ones that belong
        // to its own.
        hide({hitArea_yukidaruma, hitArea_fukuro, hitArea_window, hitArea_security, hitArea_tonakai,
              swipeHitArea_entotsu, swipeHitArea_dish, swipeHitArea_dogs, swipeHitArea_security});
        declareSounds();

        hideArrows();
        // Kept away during the opening; beginPhase() decides whether it appears.
        setStartBtnShown(false);
        // The opening starts at roof height. Play then begins at the saved phase, so a checkpoint
        // of 1 puts the stage at the house with the living room set up.
        startWith({.clip = openingAnim,
                   .onShow = [this] { setY(ROOF_Y); },
                   .setDefault = [this] { beginPhase(checkpoint()); }});
        setBGMFlag = true;
    }

    // The button goes first, so a second press cannot start another outcome while one is playing.
    // The door phase has no branch, as beginPhase() hides the button there.
    bool goToStartGame() override {
        setStartBtnShown(false);
        if (phase == PHASE_ROOF) {
            isClearedGimic_1men ? climbDown() : climbDownIntoFire();
        } else if (phase == PHASE_LIVING_ROOM) {
            isClearedGimic_2men ? sneakToDoor() : walkIntoDogs();
        }
        return false;
    }

private:
    static constexpr int PHASE_ROOF = 0;
    static constexpr int PHASE_LIVING_ROOM = 1;
    static constexpr int PHASE_DOOR = 2;
    static constexpr int DOOR_SCREEN = 1;
    static constexpr int CHIMNEY_SCREEN = 2;
    // Heights of the whole stage, not of a clip: beginPhase() jumps to them and moveTo() glides.
    static constexpr double ROOF_Y = 1420;
    static constexpr double HOUSE_Y = 0;
    static constexpr double MOVE_SPEED = 0.7;
    static constexpr int ITEM_YUKIDARUMA = 1;
    static constexpr int ITEM_BONE = 2;
    static constexpr int ITEM_TONAKAI = 3;
    static constexpr int STEP_YUKIDARUMA_FALL_ANIM = 102;
    static constexpr int STEP_CLEAR_1MEN_ANIM = 103;
    static constexpr int STEP_CLEAR_2MEN_ANIM = 104;
    static constexpr int STEP_OP_3MEN = 105;
    static constexpr int STEP_TONAKAI_WINDOW_ANIM = 106;
    static constexpr int STEP_TONAKAI_FALL_ANIM = 107;
    static constexpr int FRAME_OPEN = 2;
    // The bag's third frame. It goes from closed to FRAME_OPEN on one tap and to this one on the
    // next.
    static constexpr int BAG_EMPTIED = 3;
    static constexpr int DISH_WITH_BONE = 2;
    static constexpr int BLUE_LISTENING = 2;

    /// An area counts in its own phase only because that phase shows it.
    void declareActions() {
        onTap({hitArea_yukidaruma}, [this] { takeSnowman(); }).once().onScreen(CHIMNEY_SCREEN);
        // No once() here, because the bag takes two taps; searchBag() hides the area itself after
        // the second.
        onTap({hitArea_fukuro}, [this] { searchBag(); }).onScreen(CHIMNEY_SCREEN);
        onTap({hitArea_window}, [this] { openWindow(); }).once().onScreen(DOOR_SCREEN);
        onTap({hitArea_tonakai}, [this] { takeReindeer(); }).once().onScreen(CHIMNEY_SCREEN);
        onTap({hitArea_security}, [this] { tryPanel(); }).once().onScreen(DOOR_SCREEN);
        onDrop(ITEM_YUKIDARUMA, swipeHitArea_entotsu, [this] { dropSnowman(); }).onScreen(CHIMNEY_SCREEN);
        // The bone has two targets on the same screen: the dogs lose the stage, the dish solves
        // the room.
        onDrop(ITEM_BONE, swipeHitArea_dogs, [this] { throwBoneToDogs(); }).onScreen(CHIMNEY_SCREEN);
        onDrop(ITEM_BONE, swipeHitArea_dish, [this] { fillDish(); }).onScreen(CHIMNEY_SCREEN);
        onDrop(ITEM_TONAKAI, swipeHitArea_security, [this] { showReindeerToPanel(); }).onScreen(DOOR_SCREEN);
        // Lets a clip's own timeline decide when the stage glides down or turns to the left
        // screen.
        onLabel("GOTO_DOWN", [this] { moveTo(HOUSE_Y); });
        onLabel("GOTO_LEFT", [this] { gotoLeftScreen(); });
    }

    void declareSounds() {
        labelSounds({"SE_JU",         "SE_SASA",           "SE_DOG_LOW",   "SE_JARI",   "SE_TAORERU",
                     "SE_FUE_SHORT",  "SE_HYUN",           "SE_TAKIBI",    "SE_PAKA",   "SE_BASA",
                     "SE_BANKEN_ONE", "SE_BANKEN_MANY",    "SE_ATAHUTA",   "SE_BASHI",  "SE_SWING",
                     "SE_OPEN_CLOTH", "SE_FALL_SOMETHING", "SE_KATI",      "SE_KATI_1", "SE_KATI_2",
                     "SE_KATI_3",     "SE_KATI_4",         "SE_PAPA",      "SE_NOTICE", "SE_SHAKIN",
                     "SE_ALERAT",     "SE_KAISEKI_1",      "SE_KAISEKI_2", "SE_RUN",    "SE_GASHI",
                     "SE_SUCCESS",    "SE_KAIJO",          "SE_CHA",       "SE_DOOR",   "SE_EAT",
                     "SE_MOKUMOKU",   "SE_FIRE_JU",        "SE_PUYON",     "SE_SHOCK",  "SE_KIRARIN",
                     "SE_DENSHI_TAP", "SE_HIKIZURI"});
        labelSounds({"STOP_SE_TAKIBI", "STOP_SE_BANKEN_MANY", "STOP_SE_KAISEKI_2"});
        labelAliases({"SE_NG_1", "SE_NG_2"}, "SE_NG");
    }

    // Must work without the earlier phases having been played, so it repeats their lasting
    // results. A checkpoint of 2 sets the house height, hides the button, puts the fire out, feeds
    // the dogs, and only then shows the door's clips and areas.
    void beginPhase(int next) {
        phase = next;
        setCheckpoint(phase);
        setY(phase == PHASE_ROOF ? ROOF_Y : HOUSE_Y);
        setStartBtnShown(phase != PHASE_DOOR);
        // Leaves before putFireOut(), since on the roof the fire must still burn.
        if (phase == PHASE_ROOF) return show({normal_blue_1men, hitArea_yukidaruma, swipeHitArea_entotsu});

        putFireOut();
        if (phase == PHASE_LIVING_ROOM) {
            show(livingRoomCast);
            show({hitArea_fukuro, swipeHitArea_dish, swipeHitArea_dogs});
        } else {
            feedDogs();
            show({normal_blue_3men, hitArea_window, hitArea_security, swipeHitArea_security});
            rightBtnOnFlg = true;
        }
    }

    // Only starts the glide, keeping x as it is. Callers that depend on the arrival have to poll
    // myMove, as returnToRoof() does.
    void moveTo(double y) { myMove.moveSet(*this, x(), y, MOVE_SPEED); }

    void evenWhilePaused() override {
        if (myMove.isMoving()) myMove.play_loop();
    }

    // Common exit for the four bad endings: the arrows and the button are gone before the ending
    // starts, so neither can be used over it.
    void lose(int badNo, Ending ending) {
        hideArrows();
        setStartBtnShown(false);
        gotoBad(badNo, std::move(ending));
    }

    // The roof.

    void takeSnowman() {
        normal_yukidaruma.hide();
        getItem(ITEM_YUKIDARUMA);
    }

    // Called after the snowman's fall and again by beginPhase(), because a stage resumed past the
    // roof never runs the former.
    void putFireOut() { resetSymbol({entotsu.clip("kemuri"), danro.clip("fire"), danro.clip("light")}); }

    void dropSnowman() {
        playSE("SE_SASA");
        hide({entotsu, normal_blue_1men});  // he carries it over in the animation
        // Stays off until returnToRoof() has finished, so he cannot be sent down during the fall
        // or the way back up.
        setStartBtnShown(false);
        playStep(STEP_YUKIDARUMA_FALL_ANIM, anim_yukidaruma_fall, [this] { returnToRoof(); });
    }

    // Puts back what dropSnowman() hid, then keeps the same step busy until the stage is at roof
    // height again. The flag, the button and the game step are set together at the end, so a press
    // can only find the chimney ready.
    void returnToRoof() {
        anim_yukidaruma_fall.hide();
        show({entotsu, normal_blue_1men});
        putFireOut();
        moveTo(ROOF_Y);
        // The step waits for the move, so that one which ends under a pop-up cannot resume the stage.
        runStep(STEP_YUKIDARUMA_FALL_ANIM, [this] {
            if (myMove.isMoving()) return;
            isClearedGimic_1men = true;
            setStartBtnShown(true);
            _step = STEP_GAME;
        });
    }

    // Two clips run together, and the step follows the second. When that ends both are hidden, and
    // beginPhase() saves the living room as the new checkpoint.
    void climbDown() {
        normal_blue_1men.hide();
        playAside(anim_blue_1men_entotsu_in);
        playStep(STEP_CLEAR_1MEN_ANIM, anim_blue_1men_clear, [this] {
            hide({anim_blue_1men_clear, anim_blue_1men_entotsu_in});
            beginPhase(PHASE_LIVING_ROOM);
        });
    }

    // Uses the same chimney clip as the successful descent, paired with bad1Anim in place of the
    // clear clip.
    void climbDownIntoFire() {
        lose(1, {.hide = {normal_blue_1men},
                 .play = {bad1Anim, anim_blue_1men_entotsu_in},
                 .hear = {anim_blue_1men_entotsu_in},
                 .wait = seconds(1)});
    }

    // The living room.

    void searchBag() {
        // Any frame but the open one counts as closed. The first tap opens the bag and returns;
        // the second finds it open, hides the area and hands over the bone, so the bone is given
        // once.
        if (fukuro.currentFrame() != FRAME_OPEN) {
            playSE("SE_OPEN_CLOTH");
            fukuro.gotoAndStop(FRAME_OPEN);
            return;
        }
        hitArea_fukuro.hide();
        fukuro.gotoAndStop(BAG_EMPTIED);
        getItem(ITEM_BONE);
    }

    // Solves the room but does not leave it. The clip stays on show after it ends, and the player
    // must press the start button, which now leads to sneakToDoor().
    void fillDish() {
        playSE("SE_SASA");
        hide(livingRoomCast);
        dish.hide();
        setStartBtnShown(false);
        playStep(STEP_CLEAR_2MEN_ANIM, anim_blue_2men_clear, [this] {
            isClearedGimic_2men = true;
            setStartBtnShown(true);
        });
    }

    /// The dish's second frame is the dogs after their dinner, who go on gnawing and dozing.
    void feedDogs() {
        // Used on the way to the door and by beginPhase(), so a resumed stage shows the same dish.
        // fillDish() has hidden it, hence the show() that follows.
        holdFrame(dish, DISH_WITH_BONE);
        dish.show();
    }

    void sneakToDoor() {
        // Takes down the clip that fillDish() left standing; the dish's second frame replaces it
        // before the next clip starts.
        anim_blue_2men_clear.hide();
        feedDogs();
        playStep(STEP_OP_3MEN, openingAnim_3men, [this] {
            openingAnim_3men.hide();
            beginPhase(PHASE_DOOR);
        });
    }

    void walkIntoDogs() { lose(2, {.hide = livingRoomCast, .play = {bad2Anim}, .until = "GOTO_RESULT"}); }

    // Only the butler and one dog are replaced by the clip; the other two dogs and the bag stay in
    // view.
    void throwBoneToDogs() { lose(3, {.hide = {normal_blue_2men, dog2}, .play = {bad3Anim}, .until = "GOTO_RESULT"}); }

    // The door.

    void openWindow() {
        playSE("SE_BASA");
        hide({window, normal_blue_3men});
        hideArrows();
        playStep(STEP_TONAKAI_WINDOW_ANIM, anim_tonakai_window, [this] {
            anim_tonakai_window.hide();
            showFrame(normal_blue_3men, BLUE_LISTENING);
            showFrame(window, FRAME_OPEN);
            isReindeerOnHisWay = true;
            rightBtnOnFlg = true;
        });
    }

    void gameFrame() override {
        // Waits until the player has turned to the chimney screen and the sliding has stopped, so
        // the fall is not missed.
        if (!isReindeerOnHisWay || tileNowNo != CHIMNEY_SCREEN || isMoveTile()) return;
        // Cleared before the clip starts, so the fall happens once. The left arrow is off for its
        // duration and returns together with the reindeer's area.
        isReindeerOnHisWay = false;
        leftBtnOffFlg = true;
        playStep(STEP_TONAKAI_FALL_ANIM, anim_tonakai_fall, [this] {
            hitArea_tonakai.show();
            leftBtnOnFlg = true;
        });
    }

    void takeReindeer() {
        anim_tonakai_fall.hide();
        // Ends the listening pose that openWindow() gave him.
        normal_blue_3men.gotoAndStop(1);
        getItem(ITEM_TONAKAI);
    }

    // A tap on the panel loses whether or not the reindeer has been fetched; only dropping the
    // item there clears the stage.
    void tryPanel() {
        lose(4, {.sound = "SE_DENSHI_TAP", .hide = {normal_blue_3men, door}, .play = {bad4Anim}, .wait = seconds(1)});
    }

    void showReindeerToPanel() {
        hideArrows();
        gotoClear({.hide = {normal_blue_3men, door},
                   .play = {clearAnim},
                   .after = AfterScene{.clip = clear_after, .wait = seconds(2), .fadeMusic = false, .music = ""}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& normal_blue_1men = clip("normal_blue_1men");
    Clip& normal_yukidaruma = clip("normal_yukidaruma");
    Clip& anim_yukidaruma_fall = clip("anim_yukidaruma_fall");
    Clip& anim_blue_1men_entotsu_in = clip("anim_blue_1men_entotsu_in");
    Clip& anim_blue_1men_clear = clip("anim_blue_1men_clear");
    Clip& entotsu = clip("entotsu");
    Clip& danro = clip("danro");
    Clip& normal_blue_2men = clip("normal_blue_2men");
    Clip& fukuro = clip("fukuro");
    Clip& dish = clip("dish");
    Clip& dog2 = clip("dog2");
    Clip& anim_blue_2men_clear = clip("anim_blue_2men_clear");
    Clip& openingAnim_3men = clip("openingAnim_3men");
    Clip& normal_blue_3men = clip("normal_blue_3men");
    Clip& window = clip("window");
    Clip& door = clip("door");
    Clip& anim_tonakai_window = clip("anim_tonakai_window");
    Clip& anim_tonakai_fall = clip("anim_tonakai_fall");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    Clip& hitArea_yukidaruma = clip("hitArea_yukidaruma");
    Clip& hitArea_fukuro = clip("hitArea_fukuro");
    Clip& hitArea_window = clip("hitArea_window");
    Clip& hitArea_security = clip("hitArea_security");
    Clip& hitArea_tonakai = clip("hitArea_tonakai");
    Clip& swipeHitArea_entotsu = clip("swipeHitArea_entotsu");
    Clip& swipeHitArea_dish = clip("swipeHitArea_dish");
    Clip& swipeHitArea_dogs = clip("swipeHitArea_dogs");
    Clip& swipeHitArea_security = clip("swipeHitArea_security");
    // Shown, hidden and prepared as a group. The dish is left out because it is on show in the
    // door phase too, after this group has gone.
    const Clips livingRoomCast{normal_blue_2men, fukuro, clip("dog1"), dog2, clip("dog3")};
    game::MyMove myMove;
    // The phase in play, which beginPhase() also saves as the checkpoint.
    int phase = PHASE_ROOF;
    // Not saved, and it need not be: each of the two cleared flags is read only in its own phase,
    // and a resumed phase starts unsolved.
    bool isClearedGimic_1men = false;
    bool isClearedGimic_2men = false;
    // True from the end of the window clip until the fall begins.
    bool isReindeerOnHisWay = false;
};

// The counts match the three ITEM_ constants and the lose() numbers 1 to 4.
const auto registration = Registration::of<STAGE_SANTA>("SANTA", {.items = 3, .badEndings = 4});

}  // namespace
}  // namespace stage
