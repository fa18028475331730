/*
 * Walks through three hand-overs in a fixed order, each of which replaces the scene clip with the
 * next. clearStep counts the finished hand-overs, and the rules made by onHandOver compare it with
 * the item number, so an item can be picked up early but not used early. The ribbon starts the
 * clear, whose usual sequel is replaced by fadeToCeremony. That waits for the fade, plays the last
 * clip and then shows the button that leaves the stage.
 */
#include <utility>

#include "progress/Pro.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 31, 10年後…. On the morning of her coming-of-age ceremony the butlers get the young lady ready one last
/// time: the dress, the face, the hair. It has no result; its own button records the clear and leaves.
class STAGE_LAST final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, clearStep1Anim, clearStep2Anim, clearAnim, clear_after1, clear_after2, mirror});
        disableTap({hariyama, lip, ribbon, clip("komono"), clip("desk"), clip("chair")});
        mirror.show();
        // Each comes back later: the lip area when the mirror is opened, the button when
        // clear_after2 has ended.
        hide({hitArea_lip, button_goto_stage});

        onTap({clip("hitArea_needle")}, [this] { takeFrom(hariyama, ITEM_NEEDLE); }).once();
        onTap({clip("hitArea_ribbon")}, [this] { takeFrom(ribbon, ITEM_RIBBON); }).once();
        onTap({clip("hitArea_mirror")}, [this] { openMirror(); }).once();
        // openMirror shows this area at once, so the condition holds the lip back until the mirror
        // has stopped moving.
        onTap({hitArea_lip}, [this] { takeLip(); }).once().when([this] { return !isPlayingAnimation(mirror); });
        // Registered straight with the button manager, without the once or step conditions of the
        // other rules, so leave guards itself against a second press.
        main.buttonManager->addEventListenerDownUp(
            button_goto_stage, [this] { leave(); }, shell::ButtonManager::PRESS_SCALE);

        Clip& swipeHitArea_ojo = clip("swipeHitArea_ojo");
        onHandOver(ITEM_NEEDLE, {clip("swipeHitArea_green")}, [this] { prepare(openingAnim, clearStep1Anim); });
        onHandOver(ITEM_LIP, {clip("swipeHitArea_pink"), swipeHitArea_ojo},
                   [this] { prepare(clearStep1Anim, clearStep2Anim); });
        onHandOver(ITEM_RIBBON, {clip("swipeHitArea_yellow"), swipeHitArea_ojo}, [this] { tieRibbon(); });

        labelSounds({"SE_HAKUSHU", "SE_CHA", "SE_SASA", "SE_CAR_OPEN", "SE_CAR_CLOSE", "SE_CAR_START", "SE_CAMERA",
                     "SE_DENSHI_TAP", "SE_PACHI", "SE_PAPA", "SE_BASA", "SE_KIRARIN", "SE_TYPING", "STOP_SE_TYPING"});
        labelSounds({"SE_ATENTION", "SE_ATENTION1", "SE_ATENTION2", "SE_ATENTION3", "SE_ATENTION4", "SE_ATENTION5",
                     "SE_PUYON"});
        labelAliases({"SE_NOTICE", "SE_NOTICE_1", "SE_NOTICE_2"}, "SE_NOTICE");

        setBGMFlag = true;
        startWith({.clip = openingAnim, .wait = OPENING_WAIT, .setDefault = [this] { holdOpening(); }});
    }

private:
    /// Items are handed over in the order of their numbers.
    static constexpr int ITEM_NEEDLE = 1;
    static constexpr int ITEM_LIP = 2;
    static constexpr int ITEM_RIBBON = 3;
    static constexpr int STEP_CLEAR_STEP_ANIM = 100;
    static constexpr int OPENING_WAIT = 20;
    static constexpr int TAKEN_FRAME = 2;

    void onHandOver(int itemNo, const Clips& takers, const Action& action) {
        for (Clip& area : takers) {
            // With clearStep at 0 only item 1 is accepted, at 1 only item 2, and at 2 only item 3.
            // The areas are kept because swipeHitArea_ojo takes the lip first and the ribbon after
            // it.
            onDrop(itemNo, area, action).keepArea().when([this, itemNo] { return itemNo == clearStep + 1; });
        }
    }

    /// The opening's last frame is the scene.
    void holdOpening() { holdFrame(openingAnim, openingAnim.totalFrames()); }

    void takeFrom(Clip& holder, int itemNo) {
        holder.gotoAndStop(TAKEN_FRAME);
        getItem(itemNo);
    }

    void openMirror() {
        playSE("SE_SASA");
        playFrom(mirror, 2);
        hitArea_lip.show();
    }

    void takeLip() {
        lip.hide();
        getItem(ITEM_LIP);
    }

    /// `next` takes over as the scene, and stays.
    void prepare(Clip& scene, Clip& next) {
        // Counting here opens the rule for the next item. tieRibbon does not count, as nothing
        // follows it.
        ++clearStep;
        scene.hide();
        playStep(STEP_CLEAR_STEP_ANIM, next, {});
    }

    void tieRibbon() {
        gotoClear({.hide = {clearStep2Anim},
                   .play = {clearAnim},
                   .wait = seconds(1.5),
                   .after = AfterScene{.clip = clear_after1,
                                       .wait = seconds(2),
                                       .fadeMusic = false,
                                       .music = "",
                                       .stop = {"SE_HAKUSHU"},
                                       .playAt = FADE_MODE_RETURN,
                                       .watchAt = FADE_MODE_RETURN},
                   .instead = [this] { fadeToCeremony(); }});
    }

    void fadeToCeremony() {
        fadeMng->fadeStart();
        runStep(STEP_CLEAR_RESULT, [this] {
            // Runs again each frame until the fade reaches FADE_MODE_RETURN, so clear_after1 gives
            // way to clear_after2 at that point and not when the fade starts.
            if (fadeMng->GetFadeMode() != FADE_MODE_RETURN) return;
            stopSounds({"SE_HAKUSHU", "SE_CAR_START"});
            clear_after1.hide();
            playStep(STEP_CLEAR_RESULT, clear_after2, [this] { offerButton(); });
        });
    }

    void offerButton() {
        playSE("SE_PON_LIGHT");
        button_goto_stage.show();
        // The empty body leaves this step with nothing to do per frame; the scene stands still and
        // waits for the button.
        runStep(STEP_CLEAR_RESULT, [] {});
    }

    void leave() {
        // The exchange sets the flag and returns its old value in one go, so a second press
        // returns here before it can record the clear or change the scene again.
        if (std::exchange(hasLeft, true)) return;
        main.pro->getLastSticker();
        main.pro->setLastEndFlg();
        main.sceneController->toScene(shell::SceneId::SELECT);
    }

    Clip& openingAnim = clip("openingAnim");
    Clip& clearStep1Anim = clip("clearStep1Anim");
    Clip& clearStep2Anim = clip("clearStep2Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after1 = clip("clear_after1");
    Clip& clear_after2 = clip("clear_after2");
    Clip& button_goto_stage = clip("button_goto_stage");
    Clip& hariyama = clip("hariyama");
    Clip& lip = clip("lip");
    Clip& ribbon = clip("ribbon");
    Clip& mirror = clip("mirror");
    Clip& hitArea_lip = clip("hitArea_lip");

    /// How many items have been handed over, until the last.
    int clearStep = 0;
    bool hasLeft = false;
};

const auto registration = Registration::of<STAGE_LAST>("LAST", {.items = 3, .clearResult = false});

}  // namespace
}  // namespace stage
