/*
 * Chains four small puzzles that share one pattern: an entrance clip, a playable state and a clear
 * clip, held per section in a table. `beginPlay` opens a section by setting `areaNo`, which the
 * tap and drop conditions compare with their own area. Solving one of the first three calls
 * `clearSection`, which plays the clear clip, fades, and passes to `moveToNextSection` and the
 * next entrance. The last section ends the stage through `gotoClear` instead. There are no bad
 * endings, so wrong taps merely puzzle the butler or are ignored.
 */
#include <array>

#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 32, 本物さがし. The blue butler must tell the household from its look-alikes, in four sections that lie side
/// by side: by a worm in the park, by weights in the gym, by cooking in the kitchen and by a rose in the white room.
class STAGE_SECRET final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, worm, coachTapAnim1, coachTapAnim2, clear_after});
        for (const Section& each : sections) {
            initAnimation({each.entrance, each.blue, each.clear});
            initSymbol(each.scenery);
        }
        // The other sections' scenery is shown by moveToNextSection() when their turn comes.
        show(section(AREA_PARK).scenery);

        setUpPark();
        setUpGym();
        setUpKitchen();
        onDrop(ITEM_ROSE, clip("swipeHitArea_blue"), [this] { presentRose(); }).when(isIn(AREA_WHITE));

        labelSounds({"SE_KAZEKIRI",
                     "SE_SWING",
                     "SE_HARETSU",
                     "SE_BASHI",
                     "SE_HIRAMEKI",
                     "SE_NYU",
                     "SE_BASA",
                     "SE_SHOCK",
                     "SE_KIRAN",
                     "SE_SASA",
                     "SE_WINK",
                     "SE_TON",
                     "SE_TON_1",
                     "SE_TON_2",
                     "SE_TON_3",
                     "SE_TON_4",
                     "SE_WALK2_LOOP3",
                     "SE_TAORERU",
                     "SE_GUTUGUTU",
                     "SE_DISH",
                     "SE_WALK",
                     "SE_HAKUSYU_1",
                     "SE_CHANGE",
                     "SE_PUYON",
                     "SE_KATAKATA",
                     "SE_GIGIGI",
                     "SE_OPEN_CLOTH",
                     "SE_NOTICE",
                     "STOP_SE_WALK2_LOOP3",
                     "STOP_SE_GUTUGUTU",
                     "STOP_SE_KATAKATA"});
        labelAliases({"SE_NOTICE_1", "SE_NOTICE_2"}, "SE_NOTICE");
        onLabel("CHANGE_BGM", [this] { playBGM("BGM_SECRET"); });

        setBGMFlag = true;
        // A retry skips both the opening and the park's entrance and goes straight to play.
        isRetry() ? beginPlay(AREA_PARK) : setOp();
    }

private:
    // The values matter: they form the clip names, the index into `sections` and the horizontal
    // position. A new area has to keep the run unbroken and in playing order.
    enum Area { AREA_NONE, AREA_PARK, AREA_GYM, AREA_KITCHEN, AREA_WHITE };

    // Refers to its three clips but owns its scenery list, so makeSection() can extend the list it
    // was given.
    struct Section {
        Clip& entrance;
        Clip& blue;
        Clip& clear;
        Clips scenery;
    };

    static constexpr int ITEM_WORM = 1;
    static constexpr int ITEM_ROSE = 2;
    static constexpr int STEP_CLEAR_SECTION = 101;
    static constexpr double SECTION_DISTANCE = 1500;
    static constexpr int SHELF_OPEN_FRAME = 3;

    // From section to section.

    Section makeSection(Area area, Clips scenery) {
        const std::string number = std::to_string(area);
        const std::string suffix = "_" + number + "men";
        scenery.emplace_back(clip("haikei" + number));
        return {clip("op_blue" + suffix), clip("normal_blue" + suffix), clip("clearAnim" + suffix), std::move(scenery)};
    }

    // AREA_PARK maps to index 0 and AREA_WHITE to 3. AREA_NONE would give -1, which at() turns
    // into an exception because it is far out of range as an unsigned index.
    const Section& section(Area area) const { return sections.at(area - AREA_PARK); }

    // Reads areaNo at each call, so a handler declared at the start comes alive when its section
    // does. Before the first beginPlay() the value is AREA_NONE and none of them matches.
    Condition isIn(Area area) {
        return [this, area] { return areaNo == area; };
    }

    void setOp() {
        playStep(STEP_OP, openingAnim, [this] {
            openingAnim.hide();
            // The park's entrance runs under the opening's step; later entrances run under
            // STEP_CLEAR_SECTION.
            enter(AREA_PARK, STEP_OP);
        });
    }

    void enter(Area area, int step) {
        playStep(step, section(area).entrance, [this, area] { beginPlay(area); });
    }

    // areaNo changes here and not when the entrance starts, so until then it still names the
    // section being left. The rose is handed over on arrival in the white room, as nothing there
    // has to be searched for it.
    void beginPlay(Area area) {
        section(area).entrance.hide();
        holdFrame(section(area).blue, 1);
        areaNo = area;
        _step = STEP_GAME;
        if (area == AREA_WHITE) getItemWithoutPop(ITEM_ROSE);
    }

    /// Plays the section's clear clip in place of `replaced` and the blue butler, and fades to the next section from
    /// the label `fadeAt` or, without one, from the clip's last frame.
    void clearSection(const std::string& sound, const Clips& replaced, const std::string& fadeAt = "") {
        Clip& clear = section(areaNo).clear;
        playSE(sound);
        hide(replaced);
        section(areaNo).blue.hide();
        playAnimationAll({clear});
        // The step goes on after this call has returned, so `fadeAt` is captured by value; `clear`
        // refers to a clip that outlives the call.
        runStep(STEP_CLEAR_SECTION, [this, &clear, fadeAt] {
            hear(clear);
            // The park passes "FADE_START" and so fades while its clip is still running; the gym
            // and the kitchen pass nothing and fade at the end of theirs.
            if (fadeAt.empty() ? isFinishedAnimation(clear) : isMachFrame(clear, fadeAt)) fadeMng->fadeStart();
            // The sections are exchanged only once the fade has reached its return, not when it
            // starts.
            if (fadeMng->GetFadeMode() == FADE_MODE_RETURN) moveToNextSection();
        });
    }

    // Not used by the white room, so `next` stays within the table. Leaving the gym, areaNo is 2,
    // `next` is 3, and the view goes to (3 - 1) * 1500 = 3000.
    void moveToNextSection() {
        const auto next = static_cast<Area>(areaNo + 1);
        // The fade may cut a clear clip off before its own stop label, so the looping sound is
        // ended here.
        stopSE("SE_WALK2_LOOP3");
        resetSymbol({section(areaNo).clear});
        hide(section(areaNo).scenery);
        show(section(next).scenery);
        showAreaAt((next - AREA_PARK) * SECTION_DISTANCE);
        enter(next, STEP_CLEAR_SECTION);
    }

    /// Plays a clip that rests on frame 1 and returns there, unless it is under way.
    void stir(Clip& resting, const std::string& sound) {
        // Playing starts on frame 2, so the clip fails this test as soon as it has been started,
        // and repeated taps restart neither it nor the sound.
        if (resting.currentFrame() != 1) return;
        playSE(sound);
        playFrom(resting, 2);
    }

    /// Looking at people tells the blue butler nothing.
    void puzzleOver(Area area, const Clips& people) {
        onTap(people, [this, area] { stir(section(area).blue, "SE_HATENA"); }).when(isIn(area));
    }

    // The park.

    void setUpPark() {
        // Hidden until the third clump has been searched; from then on it alternates with that
        // clump's own area.
        hitArea_worm.hide();
        puzzleOver(AREA_PARK, {clip("hitArea_blue_1men"), clip("hitArea_pink1"), clip("hitArea_pink2")});
        onTap({clip("hitArea_glass1")}, [this] { stir(glass1, "SE_GASAGASA"); }).when(isIn(AREA_PARK));
        onTap({clip("hitArea_glass2")}, [this] { stir(glass2, "SE_GASAGASA"); }).when(isIn(AREA_PARK));
        onTap({hitArea_glass3}, [this] { searchThirdClump(); }).when(isIn(AREA_PARK));
        onTap({hitArea_worm}, [this] { takeWorm(); }).when(isIn(AREA_PARK));
        onDrop(ITEM_WORM, clip("swipeHitArea_pink"), [this] {
            clearSection("SE_HYUN", {pink1, pink2}, "FADE_START");
        }).when(isIn(AREA_PARK));
    }

    // The clump rustles each time it is at rest, but the worm comes out only until it has been
    // taken. Swapping the two areas keeps a second tap from starting the worm again while it is
    // out.
    void searchThirdClump() {
        stir(glass3, "SE_GASAGASA");
        if (isGetWorm) return;
        playAnimationAll({worm});
        hitArea_worm.show();
        hitArea_glass3.hide();
    }

    void takeWorm() {
        // A tap while the worm is still crawling out is ignored, and its area stays, so the player
        // can simply tap again.
        if (!isFinishedAnimation(worm)) return;
        isGetWorm = true;
        hide({hitArea_worm, worm});
        hitArea_glass3.show();
        getItem(ITEM_WORM);
    }

    // The gym.

    void setUpGym() {
        puzzleOver(AREA_GYM, {clip("hitArea_blue_2men"), clip("hitArea_yellow1"), clip("hitArea_yellow2")});
        onTap({hitArea_coach}, [this] { urgeCoach(); }).when(isIn(AREA_GYM));
    }

    // Counts the weights through one area. The first tap makes coachStep 1 and starts the first
    // lift; a tap after that lift has ended makes it 2 and starts the second; one more after the
    // second makes it 3 and clears the section. Taps during a lift match no branch.
    void urgeCoach() {
        if (coachStep == 0) {
            addWeight({coach, yellow1, yellow2}, coachTapAnim1);
        } else if (coachStep == 1 && isFinishedAnimation(coachTapAnim1)) {
            addWeight({coachTapAnim1}, coachTapAnim2);
        } else if (coachStep == 2 && isFinishedAnimation(coachTapAnim2)) {
            ++coachStep;
            clearSection("SE_SWING", {hitArea_coach, coachTapAnim2});
        }
    }

    // `replaced` is whatever shows the coach at that moment: the standing figures at first, then
    // the finished lift.
    void addWeight(const Clips& replaced, Clip& lift) {
        ++coachStep;
        hide(replaced);
        playSE("SE_SWING");
        playAside(lift);
    }

    // The kitchen.

    void setUpKitchen() {
        cookBtn.hide();
        disableTap({clip("swipeHitArea_green")});
        puzzleOver(AREA_KITCHEN, {clip("hitArea_blue_3men"), clip("hitArea_green1"), clip("hitArea_green2")});
        onTap({clip("hitArea_shelf")}, [this] { toggleShelf(); }).when(isIn(AREA_KITCHEN));
        onTap({clip("hitArea_cloth")}, [this] { liftCloth(); }).once().when(isIn(AREA_KITCHEN));
        onPress(cookBtn, "SE_BUTTON", [this] { startCooking(); }).when(isIn(AREA_KITCHEN));
    }

    void toggleShelf() {
        playSE("SE_LOCKER");
        // Frames 1 and 3 are the shelf's two resting states; any frame other than 1 leads back to
        // 1.
        showFrame(shelf, shelf.currentFrame() == 1 ? SHELF_OPEN_FRAME : 1);
    }

    // Declared once(), so the button is uncovered a single time.
    void liftCloth() {
        cookBtn_shadow.hide();
        cookBtn.show();
        stir(cloth, "SE_OPEN_CLOTH");
    }

    void startCooking() {
        // The button appears while the cloth is still moving, so an early press has no effect
        // beyond its own sound. The shelf is not in this list and stays in view until the
        // section's scenery is hidden.
        if (!cloth.isPlaying()) clearSection("SE_START_BTN", {cookBtn, meal, cloth, green1, green2, kitchen});
    }

    // The white room.

    void presentRose() {
        section(AREA_WHITE).blue.hide();
        gotoClear({.sound = "SE_SASA",
                   .hide = ojos,
                   .play = {section(AREA_WHITE).clear},
                   .wait = seconds(1.5),
                   .after = AfterScene{.clip = clear_after,
                                       .wait = seconds(2),
                                       .music = "",
                                       .playAt = FADE_MODE_RETURN,
                                       .watchAt = FADE_MODE_RETURN,
                                       .hear = {clip("clear_after.mc")},
                                       .onCovered = [this] { playBGM("BGM_AFTER"); }}});
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& glass1 = clip("glass1");
    Clip& glass2 = clip("glass2");
    Clip& glass3 = clip("glass3");
    Clip& worm = clip("worm");
    Clip& pink1 = clip("pink1");
    Clip& pink2 = clip("pink2");
    Clip& hitArea_glass3 = clip("hitArea_glass3");
    Clip& hitArea_worm = clip("hitArea_worm");
    Clip& yellow1 = clip("yellow1");
    Clip& yellow2 = clip("yellow2");
    Clip& coach = clip("coach");
    Clip& coachTapAnim1 = clip("coachTapAnim1");
    Clip& coachTapAnim2 = clip("coachTapAnim2");
    Clip& hitArea_coach = clip("hitArea_coach");
    Clip& green1 = clip("green1");
    Clip& green2 = clip("green2");
    Clip& kitchen = clip("kitchen");
    Clip& shelf = clip("shelf");
    Clip& meal = clip("meal");
    Clip& cloth = clip("cloth");
    Clip& cookBtn = clip("cookBtn");
    Clip& cookBtn_shadow = clip("cookBtn_shadow");
    Clip& clear_after = clip("clear_after");
    // Passed to makeSection() as a copy, so the backdrop added there is not in this list, and
    // presentRose() hides the figures without it.
    const Clips ojos{clip("normal_ojo1"), clip("normal_ojo2"), clip("normal_ojo3"),
                     clip("normal_ojo4"), clip("normal_ojo5"), clip("normal_ojo6")};
    // Must stay below the clips and `ojos`, because members are initialised in order of
    // declaration and this one reads them. The entries follow the order of Area, on which
    // section() relies.
    const std::array<Section, 4> sections{
        makeSection(AREA_PARK, {glass1, glass2, glass3, pink1, pink2}),
        makeSection(AREA_GYM, {yellow1, yellow2, coach}),
        makeSection(AREA_KITCHEN, {green1, green2, kitchen, shelf, meal, cloth, cookBtn_shadow}),
        makeSection(AREA_WHITE, ojos),
    };
    // The section in play; it keeps the old value through the fade and the next entrance.
    Area areaNo = AREA_NONE;
    bool isGetWorm = false;
    // Lifts begun so far, and 3 once the gym has been cleared.
    int coachStep = 0;
};

// The two items are the worm and the rose; no bad endings are declared.
const auto registration = Registration::of<STAGE_SECRET>("SECRET", {.items = 2});

}  // namespace
}  // namespace stage
