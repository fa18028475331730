/*
 * Lets the order of finding and giving two items decide between one clear and four failures.
 * Taking the apron moves the friend: takeEpron, callBackItemGet, walkToSeat and sitDown run one
 * after another and bring her to the young lady's screen. From then on isOsanaSit changes what a
 * tap on the young lady does. isWearEpron picks the butler's clips and decides whether the book
 * leads to the clear, while isGetEpron tells cookWithoutEpron whether the friend is still at her
 * first place.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 11, 未知の食べ物. The young lady meets natto at school lunch. With her friend's apron and then the
/// home-economics book, both from the second screen, the blue butler can cook it into something that she will eat.
class STAGE_NATTO final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({anim_osana, bad1FrontAnim, bad1BehindAnim, bad1_after, bad2FrontAnim, bad2BehindAnim,
                       bad2BlueAnim_normal, bad2BlueAnim_epron, bad3FrontAnim, bad3ChefAnim, bad3BlueAnim_normal,
                       bad3BlueAnim_epron, bad4Anim, bad4OsanaAnim, clearAnim, clear_after});
        disableTap({normal_ojo, normal_blue, normal_osana, natto, kyushokuDesk, teacherDesk, mob, clip("desk"),
                    clip("chair")});
        // She is not in that seat yet; sitDown shows the area when she arrives.
        hide({hitArea_osana_left});

        onTap({clip("hitArea_book")}, [this] { takeBook(); }).once().onScreen(SERVING_SCREEN);
        onTap({clip("hitArea_osana_right")}, [this] { takeEpron(); }).once().onScreen(SERVING_SCREEN);
        onTap({hitArea_osana_left}, [this] { learnFromOsana(); }).once().onScreen(SEATS_SCREEN);
        // Once the friend sits there, this tap and the one on her lead to the same ending, so
        // tryAlone can be reached only before that.
        onTap({clip("hitArea_ojo")}, [this] { isOsanaSit ? learnFromOsana() : tryAlone(); })
            .once()
            .onScreen(SEATS_SCREEN);
        onTap({hitArea_blue}, [this] { callChef(); }).once().onScreen(SEATS_SCREEN);
        Clip& swipeHitArea_blue = clip("swipeHitArea_blue");
        // The area is kept after the apron, because the book is dropped on it later.
        onDrop(ITEM_EPRON, swipeHitArea_blue, [this] { wearEpron(); }).keepArea().onScreen(SEATS_SCREEN);
        onDrop(ITEM_BOOK, swipeHitArea_blue, [this] { giveBook(); }).onScreen(SEATS_SCREEN);
        declareLabels();

        // The stage begins on the first screen without an opening, so play is allowed at once.
        leftBtnOffFlg = true;
        _step = STEP_GAME;
    }

    void callBackItemGet(int itemNo) override {
        StageScript::callBackItemGet(itemNo);
        // The base class handles the item first, so the step that walkToSeat starts is the last
        // one set.
        if (itemNo == ITEM_EPRON) walkToSeat();
    }

private:
    static constexpr int ITEM_EPRON = 1;
    static constexpr int ITEM_BOOK = 2;
    static constexpr int STEP_OSANA_ANIM = 100;
    static constexpr int SEATS_SCREEN = 1;
    static constexpr int SERVING_SCREEN = 2;
    static constexpr double SERVING_SCREEN_X = 640;

    void declareLabels() {
        labelSounds({"SE_SASA",          "SE_PAPA",     "SE_MANUKE",
                     "SE_WINK",          "SE_WINK2",    "SE_NOTICE",
                     "SE_NOTICE_1",      "SE_NOTICE_2", "SE_HIRAMEKI",
                     "SE_KARASU",        "SE_PHONE_PI", "SE_PHONE_CALL",
                     "SE_HIKIZURI",      "SE_EAT",      "SE_EAT2",
                     "SE_BOWAN",         "SE_DISH",     "SE_DRUM_ROLL",
                     "SE_SMELL",         "SE_SHOCK",    "SE_KIRAN",
                     "SE_KATAKATA",      "SE_KISIMI",   "SE_NG",
                     "SE_KIRARIN",       "SE_JAN",      "SE_PHONE_CALL_STOP",
                     "SE_DRUM_ROLL_STOP"});
        labelAliases({"SASA_2"}, "SE_SASA");
        labelAliases({"SE_PHONE_PI_2"}, "SE_PHONE_PI");
        // The labels let a clip move the view itself, which is needed while walkToSeat has the
        // arrows hidden.
        onLabel("GOTO_LEFT", [this] { gotoLeftScreen(); });
        onLabel("GOTO_RIGHT", [this] { gotoRightScreen(); });
    }

    void takeBook() {
        teacherDesk.gotoAndStop(2);
        getItem(ITEM_BOOK);
    }

    void takeEpron() {
        isGetEpron = true;
        // Her idle clip and the serving desk give way to the first frame of anim_osana, which
        // contains a desk of its own. The frame stands still until the item has been received.
        hide({normal_osana, kyushokuDesk});
        showFrame(anim_osana, 1);
        getItem(ITEM_EPRON);
    }

    void walkToSeat() {
        playAnimationAll({anim_osana});
        hideArrows();
        runStep(STEP_OSANA_ANIM, [this] {
            hear(anim_osana);
            // Waits for both the walk and the screen's movement, whichever ends later, before the
            // player gets control back.
            if (isFinishedAnimation(anim_osana) && !isMoveTile()) sitDown();
        });
    }

    void sitDown() {
        // The desk inside the clip and the separate kyushokuDesk are swapped in one go, so the
        // desk is not drawn twice.
        anim_osana.clip("desk").hide();
        show({hitArea_osana_left, kyushokuDesk});
        isOsanaSit = true;
        // The arrows were hidden for the walk. The right one is allowed again, since the book may
        // still be on the serving screen.
        rightBtnOnFlg = true;
        _step = STEP_GAME;
    }

    void wearEpron() {
        isWearEpron = true;
        normal_blue.gotoAndStop(2);
        playSE("SE_SASA");
    }

    void giveBook() {
        // The butler's tap area goes first, so callChef can no longer be set off while he is
        // cooking.
        hitArea_blue.hide();
        playSE("SE_PAPER");
        isWearEpron ? cookInEpron() : cookWithoutEpron();
    }

    void tryAlone() {
        gotoBad(1, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, natto},
                    .play = {bad1FrontAnim, bad1BehindAnim},
                    .hear = {bad1BehindAnim},
                    .until = "GOTO_RESULT",
                    .wait = seconds(1),
                    .after = AfterScene{.clip = bad1_after,
                                        .wait = seconds(2.5),
                                        .fadeMusic = false,
                                        .music = "",
                                        .playAt = FADE_MODE_RETURN,
                                        .watchAt = FADE_MODE_RETURN,
                                        .waitFrom = FADE_MODE_END,
                                        .onFadeEnd = [this] { playSE("SE_KARASU"); }}});
    }

    void learnFromOsana() {
        // The ending is the same in either outfit; only the butler's clip has to match what he
        // wears. callChef does likewise.
        Clip& blue = isWearEpron ? bad2BlueAnim_epron : bad2BlueAnim_normal;
        gotoBad(2, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_ojo, normal_blue, anim_osana, natto},
                    .play = {bad2FrontAnim, bad2BehindAnim, blue},
                    .hear = {bad2BehindAnim, blue},
                    .wait = seconds(1),
                    .stop = {"SE_KATAKATA"}});
    }

    void callChef() {
        Clip& blue = isWearEpron ? bad3BlueAnim_epron : bad3BlueAnim_normal;
        gotoBad(3, {.hide = {normal_ojo, normal_blue},
                    .play = {bad3FrontAnim, bad3ChefAnim, blue},
                    .hear = {bad3ChefAnim, blue},
                    .wait = seconds(1)});
    }

    // Reached with the apron still unfound, or found but not yet put on. The two cases differ in
    // where the friend is.
    void cookWithoutEpron() {
        Ending ending{
            .hide = {normal_blue, kyushokuDesk, mob}, .play = {bad4Anim}, .hear = {bad4OsanaAnim}, .wait = seconds(1)};
        // Without the apron taken, she still stands there as normal_osana, so her idle clip is
        // hidden and her own reaction clip is added. Otherwise she has already moved to her seat
        // and both lists stay as they are.
        if (!isGetEpron) {
            ending.hide.emplace_back(normal_osana);
            ending.play.emplace_back(bad4OsanaAnim);
        }
        gotoBad(4, std::move(ending));
    }

    void cookInEpron() {
        gotoClear({.hide = {normal_blue, kyushokuDesk},
                   .play = {clearAnim},
                   .wait = seconds(1),
                   .after = AfterScene{
                       .clip = clear_after, .wait = seconds(2.5), .fadeMusic = false, .music = "", .onFade = [this] {
                           // The book is given on the seats screen, while the fade clip is moved
                           // to x = 640, the serving screen's position, for the scene that
                           // follows.
                           clip("fade").setX(SERVING_SCREEN_X);
                       }}});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_blue = clip("normal_blue");
    Clip& normal_osana = clip("normal_osana");
    Clip& anim_osana = clip("anim_osana");
    Clip& natto = clip("natto");
    Clip& kyushokuDesk = clip("kyushokuDesk");
    Clip& teacherDesk = clip("teacherDesk");
    Clip& mob = clip("mob");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& hitArea_osana_left = clip("hitArea_osana_left");
    Clip& bad1FrontAnim = clip("bad1FrontAnim");
    Clip& bad1BehindAnim = clip("bad1BehindAnim");
    Clip& bad1_after = clip("bad1_after");
    Clip& bad2FrontAnim = clip("bad2FrontAnim");
    Clip& bad2BehindAnim = clip("bad2BehindAnim");
    Clip& bad2BlueAnim_normal = clip("bad2BlueAnim_normal");
    Clip& bad2BlueAnim_epron = clip("bad2BlueAnim_epron");
    Clip& bad3FrontAnim = clip("bad3FrontAnim");
    Clip& bad3ChefAnim = clip("bad3ChefAnim");
    Clip& bad3BlueAnim_normal = clip("bad3BlueAnim_normal");
    Clip& bad3BlueAnim_epron = clip("bad3BlueAnim_epron");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& bad4OsanaAnim = clip("bad4OsanaAnim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    bool isGetEpron = false;
    bool isWearEpron = false;
    bool isOsanaSit = false;
};

const auto registration = Registration::of<STAGE_NATTO>("NATTO", {.items = 2, .badEndings = 4});

}  // namespace
}  // namespace stage
