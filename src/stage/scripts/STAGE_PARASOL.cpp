/*
 * Runs the parasol stage in two forms, chosen by `createStage` from the tutorial flag. The plain
 * stage plays an opening, gives the cloth on a tap and clears when it is dropped on the shading
 * area. The tutorial reuses those bindings and overrides `begin`, `takeCloth` and `shadeOjo` to
 * add a sliding entrance, a paged panel and timed finger hints, and it swaps the result for the
 * title. Its hints all hang on `tutoDelayCnt`, which `gameFrame` advances and the player's actions
 * reset.
 */
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 1, 日差し回避. The young lady takes tea in the glaring sun, and the butler shades her with the tablecloth.
class STAGE_PARASOL : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, clearAnim, ng_ojo, normal_sp, title, tutorial1MC, tutorial2MC, tutorialFinger1MC,
                       tutorialFinger2MC});
        initSymbol(teaParty);
        // `setDefault` shows the table area again, and only the tutorial shows
        // `hitArea_tutorial_1`.
        hide({hitArea_table, swipeHitArea_sp, hitArea_tutorial_1, stageAnim.clip("swipeHitArea_ojo"),
              stageAnim.clip("hitArea_tutorial_2")});

        onTap({hitArea_table}, [this] { takeCloth(); }).once();
        // The area is hidden above and not shown again in this class, so the drop has to count on
        // a hidden clip.
        onDrop(ITEM_CLOTH, swipeHitArea_sp, [this] { shadeOjo(); }).evenIfHidden();
        onDrop(ITEM_CLOTH, normal_ojo, [this] { playRefusal(normal_ojo, ng_ojo); }).evenIfHidden().refused();

        labelSounds({"SE_OPEN_CLOTH", "SE_WIND", "SE_WIND_2", "SE_JARI", "SE_BASA", "SE_SASA", "SE_CHANGE"});
        // A virtual call, which reaches the tutorial's version because it is made here and not in
        // the constructor.
        begin();
    }

protected:
    static constexpr int ITEM_CLOTH = 1;

    virtual void begin() {
        startWith({.clip = openingAnim,
                   .wait = 48,
                   .onPlay = [this] { playSE("SE_WIND"); },
                   .setDefault = [this] { setDefault(); }});
    }

    // Moves from the opening to play. The plain stage gets here through `startWith`, the tutorial
    // from `gameFrame` once its panel has closed.
    void setDefault() {
        stopSE("SE_WIND");
        openingAnim.hide();
        playAnimationAll({normal_sp});
        show(teaParty);
        hitArea_table.show();
    }

    virtual void takeCloth() {
        table.gotoAndStop(2);
        getItem(ITEM_CLOTH);
    }

    virtual void shadeOjo() { gotoClear(shadeEnding()); }

    Ending shadeEnding() {
        // Building the ending already resets the idle shade, so call this only when the stage is
        // really being cleared.
        resetSymbol({normal_sp});
        return {.hide = teaParty, .play = {clearAnim}, .wait = seconds(1)};
    }

    Clip& stageAnim = clip("stageAnim");
    Clip& openingAnim = stageAnim.clip("openingAnim");
    Clip& clearAnim = stageAnim.clip("clearAnim");
    Clip& normal_ojo = stageAnim.clip("normal_ojo");
    Clip& ng_ojo = stageAnim.clip("ng_ojo");
    Clip& normal_sp = stageAnim.clip("normal_sp");
    Clip& table = stageAnim.clip("table");
    Clip& hitArea_table = stageAnim.clip("hitArea_table");
    Clip& swipeHitArea_sp = stageAnim.clip("swipeHitArea_sp");
    // Uses `normal_ojo` and `table`, so it must be declared after them.
    const Clips teaParty{normal_ojo,
                         table,
                         stageAnim.clip("sunlight"),
                         stageAnim.clip("teaCup"),
                         stageAnim.clip("teaSet"),
                         stageAnim.clip("chair")};

    Clip& tutorial1MC = stageAnim.clip("tutorial1MC");
    Clip& tutorial2MC = stageAnim.clip("tutorial2MC");
    Clip& tutorialFinger1MC = stageAnim.clip("tutorialFinger1MC");
    Clip& tutorialFinger2MC = stageAnim.clip("tutorialFinger2MC");
    Clip& hitArea_tutorial_1 = stageAnim.clip("hitArea_tutorial_1");
    // Taken from the root and not from `stageAnim`, so it does not move when the tutorial slides
    // the stage in.
    Clip& title = clip("title");
};

/// The same stage on the app's first run: the scene slides in, a panel explains the game, fingers show how to tap and
/// to drag, and the clear leads to the game's title instead of a result.
class Tutorial final : public STAGE_PARASOL {
public:
    using STAGE_PARASOL::STAGE_PARASOL;

    void callBackItemGet(int itemNo) override {
        STAGE_PARASOL::callBackItemGet(itemNo);
        playAllFromFrame2({tutorial2MC});
        playSE("SE_SASA");
        // Starts one past the first hint, at 121, because the count stands still at 120. It then
        // runs on to the drag hint at 240.
        tutoDelayCnt = TUTODLY_TAP + 1;
    }

private:
    static constexpr int STEP_TUTORIAL_OP = 100;
    static constexpr int SLIDE_SPEED = 5;
    static constexpr int PANEL_SWISH_FRAME = 10;
    static constexpr int LAST_PAGE = 3;
    static constexpr int TUTODLY_TAP = 120;
    static constexpr int TUTODLY_SWIPE = TUTODLY_TAP + 24 * 5;

    static void playAllFromFrame2(const Clips& clips) {
        playAnimationAll(clips);
        for (Clip& clip : clips) {
            clip.gotoAndPlay(2);
        }
    }

    void begin() override {
        onTap({hitArea_tutorial_1}, [this] { turnPage(); }).when([this] { return isPanelAtRest(); });
        // The start button works only in the title step and only once its own animation has
        // reached the last frame.
        onTap({startBtnNormal}, [this] { leave(); }).inStep(STEP_CLEAR_RESULT).when([this] {
            return startBtnNormal.isOnLastFrame();
        });

        openingAnim.show();
        // Places the whole stage one stage width to the right, from where `slideIn` brings it to
        // 0.
        stageAnim.setX(shell::Main::stageWidth);
        playSE("SE_BIRD_LOOP");
        setDelay(seconds(1), [this] { runStep(STEP_TUTORIAL_OP, [this] { slideIn(); }); });
    }

    void slideIn() {
        // The clamp stops the scene exactly at 0 when the width is no multiple of 5: from 3 the
        // step would give -2, which becomes 0.
        stageAnim.setX(std::max(stageAnim.x() - SLIDE_SPEED, 0.0));
        if (stageAnim.x() > 0) return;
        setDelay(24, [this] {
            playSE("SE_WIND");
            playStep(STEP_OP, openingAnim, [this] { openPanel(); });
        });
    }

    void openPanel() {
        stopSE("SE_BIRD_LOOP");
        playFrom(tutorial1MC, 2);
        // The hidden band tells `turnPage` that there are still pages to turn.
        panelBand.hide();
        hitArea_tutorial_1.show();
    }

    // Ignores taps while the panel is opening or a page is still moving, so that no page is
    // skipped.
    bool isPanelAtRest() const { return isMachFrame(tutorial1MC, "OPEN_END") && !tutoSet.isPlaying(); }

    // Turns a page, then swaps the pages for the band, then closes. From page 1, two taps reach
    // page 3, the third shows the band and the fourth finds it visible and closes the panel.
    void turnPage() {
        playSE("SE_BUTTON");
        if (panelBand.visible()) return closePanel();
        if (tuto1.currentFrame() < LAST_PAGE) {
            tuto1.gotoAndStop(tuto1.currentFrame() + 1);
        } else {
            playAnimationAll({panelBand});
            tutoSet.hide();
        }
        tutoSet.gotoAndPlay(2);
    }

    void closePanel() {
        tutorial1MC.gotoAndPlay("ANIM_UP");
        hitArea_tutorial_1.hide();
        // Any value but 0 and the two hint marks sets the count going; 1 starts the wait for the
        // tap hint.
        tutoDelayCnt = 1;
    }

    void gameFrame() override {
        if (tutorial1MC.visible() && tutorial1MC.currentFrame() == PANEL_SWISH_FRAME) playSE("SE_SASA");
        // `setDefault` hides `openingAnim`, which makes this condition false from then on, so play
        // is set up only once.
        if (openingAnim.visible() && isFinishedAnimation(tutorial1MC)) setDefault();
        countToHints();
    }

    /// The count stands still at 0 and at each hint.
    void countToHints() {
        // Returning at these values keeps each finger from being started again on every frame.
        // From 1 the count climbs to 120, shows the first finger and waits there until the cloth
        // is taken.
        if (tutoDelayCnt == 0 || tutoDelayCnt == TUTODLY_TAP || tutoDelayCnt == TUTODLY_SWIPE) return;
        ++tutoDelayCnt;
        if (tutoDelayCnt == TUTODLY_TAP) playAnimationAll({tutorialFinger1MC});
        if (tutoDelayCnt == TUTODLY_SWIPE) playAnimationAll({tutorialFinger2MC});
    }

    void takeCloth() override {
        // Cleared before the base method gives the item, since `callBackItemGet` sets the count to
        // 121 for the next hint.
        tutoDelayCnt = 0;
        hide({tutorialFinger1MC, tutorial1MC});
        STAGE_PARASOL::takeCloth();
    }

    void shadeOjo() override {
        tutoDelayCnt = 0;
        resetSymbol({tutorial2MC, tutorialFinger2MC});
        Ending ending = shadeEnding();
        // Takes the place of the usual result: the music starts and the title step runs.
        ending.instead = [this] {
            main.pro->playMainBgm();
            runStep(STEP_CLEAR_RESULT, [this] { presentTitle(); });
        };
        gotoClear(std::move(ending));
    }

    void presentTitle() {
        hear(characters);
        // `delayCnt` grows only while the title is on frame 1, and the equality holds for a single
        // call, so the title is started once, after two seconds.
        if (title.currentFrame() == 1 && ++delayCnt == seconds(2)) {
            playAnimationAll({title.clip("mc.logo")});
            playFrom(title, 2);
            enableTap({title});
        }
        // Sending `characters` to frame 2 makes this condition false on the next call, so these
        // clips are started only once.
        if (title.isOnLastFrame() && characters.currentFrame() == 1) {
            playAllFromFrame2({characters, title.clip("mc.obi"), startBtnNormal});
        }
    }

    void leave() {
        main.sceneController->toScene(shell::SceneId::SELECT);
        playSE("SE_STAGE_IN");
        main.pro->tutorialEnd();
    }

    Clip& tutoSet = tutorial1MC.clip("tutoSet");
    Clip& tuto1 = tutoSet.clip("tuto1");
    Clip& panelBand = tutorial1MC.clip("obi");
    Clip& characters = title.clip("mc.characters");
    Clip& startBtnNormal = title.clip("mc.startBtnNormal");
    // 0 means that no hint is pending.
    int tutoDelayCnt = 0;
    int delayCnt = 0;
};

// The flag is read each time a stage is created, so the choice between the two forms is made anew.
std::shared_ptr<STAGE_BASE> createStage() {
    const auto art = Registration::artOf("PARASOL");
    if (shell::Main::getInstance()->pro->getTutorialFlg()) return std::make_shared<Tutorial>(art);
    return std::make_shared<STAGE_PARASOL>(art);
}

// Registers a factory function because one name has to yield either of two classes. No bad endings
// are given, as a wrong drop only plays a refusal.
const Registration registration{"PARASOL", createStage, {.items = 1}};

}  // namespace
}  // namespace stage
