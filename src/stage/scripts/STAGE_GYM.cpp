/*
 * Runs a stage built round a row of trainer buttons, a board with two pens and a poster that can
 * be enlarged. A first tap on a trainer chooses him and a second confirms him, which ends badly.
 * Choosing blue for the first time brings in the board; its black pen paints the poster, which
 * removes the trainers and frees the yellow pen, and yellow on the white button opens the clear
 * ending. gameFrame drives the parts that take time, following posterPaintFlg and the state of the
 * zoom.
 */
#include <algorithm>
#include <utility>

#include "progress/MyUtil.h"
#include "stage/SelectButtons.h"
#include "stage/StageScript.h"
#include "stage/ZoomView.h"

namespace stage {
namespace {

/// Stage 16, レッツ筋トレ. None of the three trainers on offer is any good. Sunglasses on the poster lure them away,
/// and the yellow pen makes a button for the one who is.
class STAGE_GYM final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({normal_yellow, btn_on_yellow, clip("selects.btn_on_black"), anim_btn_black, anim_btn_yellow,
                       op_bord, zoom_poster, animSpGatherPoster, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim,
                       bad2_after, bad4_after});
        initAnimation(buttons.onButtons());
        initAnimation(candidates);
        disableTap({normal_ojo, normal_bord, poster});
        // Each of these is shown later by the action that makes it usable: the board by gameFrame,
        // the enlarged poster's drop area by lookAtPoster, the yellow pen by retireCandidates and
        // the white button by paintButtonYellow.
        hide({normal_bord, swipeHitArea_zoom_poster, hitArea_pen_black, hitArea_pen_yellow, hitArea_white});
        playAnimationAll({normal_yellow});

        declareTaps();
        declareDrops();
        labelSounds({"SE_NYU", "SE_SASA", "SE_KATAKATA", "SE_TAORERU", "SE_WALK2", "SE_NOTICE", "SE_HYUN", "SE_ATACK",
                     "SE_BYON", "SE_SHOCK", "SE_CHIIN", "SE_KIRARIN", "SE_CHANGE", "SE_PETA", "SE_GYUIN", "SE_KIRAN",
                     "SE_MANUKE", "SE_CHAKUCHI", "SE_PON_LIGHT"});
        labelAliases({"SE_NURI", "SE_NURI2"}, "SE_NURI");
        labelAliases({"STOP_SE_NURI", "STOP_SE_NURI2"}, "STOP_SE_NURI");
        _step = STEP_GAME;
    }

private:
    // Moves forward and not back. A pen dropped on the small poster passes through ZOOMING_IN; one
    // dropped on the enlarged poster goes from NOT_BEGUN straight to UNDER_WAY.
    enum class Painting { NOT_BEGUN, ZOOMING_IN, UNDER_WAY, DONE };

    static constexpr int ITEM_PEN_BLACK = 1;
    static constexpr int ITEM_PEN_YELLOW = 2;
    static constexpr int STEP_BUTTON_CHANGE_BLACK = 100;
    static constexpr int STEP_BUTTON_CHANGE_YELLOW = 101;
    static constexpr int STICKER_DASH = 5;
    // Frames up to this one are the idle loop, so a higher frame means that a dash is under way.
    static constexpr int YELLOW_LAST_IDLE_FRAME = 24;
    // Frames of normal_bord. The yellow pen becomes available after the black one has been used,
    // so there is no need for a frame lacking yellow alone.
    static constexpr int BOARD_WITHOUT_BLACK_PEN = 2;
    static constexpr int BOARD_WITHOUT_PENS = 3;
    // Alpha taken off on each pass of watchPainting, so a fully opaque trainer is gone after about
    // five passes.
    static constexpr double CANDIDATE_FADE_SPEED = 0.2;
    static constexpr double UNUSABLE_LIGHTNESS = -0.4;

    void declareTaps() {
        // Once painting has begun, the poster can be neither opened nor closed by a tap; otherwise
        // the player could shut the zoom while watchPainting still needs it.
        const auto isUnpainted = [this] { return posterPaintFlg == Painting::NOT_BEGUN; };
        onTap({hitArea_pen_black}, [this] { takePen(ITEM_PEN_BLACK, BOARD_WITHOUT_BLACK_PEN); }).once();
        onTap({hitArea_pen_yellow}, [this] { takePen(ITEM_PEN_YELLOW, BOARD_WITHOUT_PENS); }).once();
        // Not limited to one tap, since the same area serves to choose and then to confirm.
        // Choosing another trainer in between means that this one needs two taps again.
        onTap({hitArea_blue}, [this] { buttons.isChosen("blue") ? trainWithBlue() : chooseBlue(); });
        onTap({hitArea_pink}, [this] { buttons.isChosen("pink") ? trainWithPink() : choose("pink", op_pink); });
        onTap({hitArea_green}, [this] { buttons.isChosen("green") ? trainWithGreen() : choose("green", op_green); });
        onTap({hitArea_white}, [this] { trainWithYellow(); }).once();
        onTap({clip("hitArea_yellow")}, [this] { dash(); });
        onTap({clip("hitArea_poster")}, [this] { lookAtPoster(); }).when(isUnpainted);
        onTap({hitArea_back}, [this] { leavePoster(); }).when(isUnpainted);
    }

    void declareDrops() {
        // Drops on the scene do not count while the enlarged poster lies over it.
        const auto isSceneFree = [this] { return !zoom.coversScene(); };
        Clip& whiteButton = clip("swipeHitArea_white_button");
        onDrop(ITEM_PEN_BLACK, clip("swipeHitArea_poster"), [this] { takePenToPoster(); }).keepArea().when(isSceneFree);
        onDrop(ITEM_PEN_BLACK, swipeHitArea_zoom_poster, [this] { paintPoster(); }).when([this] {
            return zoom.isOpen();
        });
        // The white button takes either pen: black leads to bad ending 4, yellow to the button for
        // the clear ending.
        onDrop(ITEM_PEN_BLACK, whiteButton, [this] { paintButtonBlack(); }).when(isSceneFree);
        onDrop(ITEM_PEN_YELLOW, whiteButton, [this] { paintButtonYellow(); }).when(isSceneFree);
    }

    void gameFrame() override {
        // op_bord is set off by chooseBlue. Until it has finished, the still board and the hit
        // area of the black pen stay away.
        if (isFinishedAnimation(op_bord)) {
            op_bord.hide();
            show({normal_bord, hitArea_pen_black});
        }
        // takePenToPoster can only begin the zoom, so the brush waits here until the poster is
        // fully open. As this check comes before the next one, painting is watched from the very
        // pass in which it starts.
        if (posterPaintFlg == Painting::ZOOMING_IN && zoom.isOpen()) paintPoster();
        if (posterPaintFlg == Painting::UNDER_WAY) watchPainting();
        // The same closing follows a mere look and a finished painting; the state tells them
        // apart.
        if (zoom.finishClosing()) posterPaintFlg == Painting::DONE ? gatherAtPoster() : returnFromPoster();
    }

    // Choosing a trainer.

    static void stepForward(Clip& clip) {
        playAnimationAll({clip});
        playFrom(clip, 2);
    }

    void choose(const std::string& colour, Clip& candidate) {
        playSE("SE_BUTTON");
        // All three are hidden first, then the chosen one steps forward; the other way round he
        // would vanish too.
        hide(candidates);
        buttons.choose(colour);
        stepForward(candidate);
    }

    void chooseBlue() {
        choose("blue", op_blue);
        // exchange returns the old value and stores false, so the board comes in on the first
        // choice of blue and not on later ones.
        if (std::exchange(isFirstSelectBlue, false)) stepForward(op_bord);
    }

    void confirm(const std::string& colour) {
        playSE("SE_START_BTN");
        hide(candidates);
        btn_off_white.hide();
        buttons.confirm(colour);
    }

    void takePen(int itemNo, int boardFrame) {
        normal_bord.gotoAndStop(boardFrame);
        getItem(itemNo);
    }

    void dash() {
        // A tap at frame 24 still counts and one at frame 25 does not, so a dash cannot be
        // restarted midway or win the sticker again while it runs.
        if (!normal_yellow.visible() || normal_yellow.currentFrame() > YELLOW_LAST_IDLE_FRAME) return;
        playSE("SE_KAZEKIRI");
        normal_yellow.gotoAndPlay("DUSH");
        awardSticker(STICKER_DASH);
    }

    // The poster.

    void openZoom() {
        // The dimming is lifted by returnFromPoster after a look, or by retireCandidates after the
        // painting.
        playSE("SE_KAKUDAI");
        zoom.open();
        buttons.setDimmed(true);
    }

    void lookAtPoster() {
        if (!zoom.isClosed()) return;
        openZoom();
        // Needed for a pen brought while the poster is already large. takePenToPoster leaves the
        // area hidden, since its pen has been used.
        swipeHitArea_zoom_poster.show();
    }

    void leavePoster() {
        // Ignores taps while the poster is still growing or shrinking. returnFromPoster follows
        // when gameFrame sees the closing finished.
        if (!zoom.isOpen()) return;
        playSE("SE_BUTTON");
        zoom.close();
    }

    void returnFromPoster() {
        swipeHitArea_zoom_poster.hide();
        buttons.setDimmed(false);
    }

    void takePenToPoster() {
        buttons.unchoose();
        openZoom();
        posterPaintFlg = Painting::ZOOMING_IN;
    }

    // Reached from gameFrame or from a drop on the open zoom. Setting UNDER_WAY keeps gameFrame
    // from starting the brush again.
    void paintPoster() {
        playFrom(painting, 2);
        posterPaintFlg = Painting::UNDER_WAY;
    }

    void watchPainting() {
        hear(painting);
        for (Clip& candidate : candidates) {
            // The floor of 0 keeps the last subtraction from going negative: 0.1 becomes 0, not
            // -0.1.
            candidate.setAlpha(std::max(0.0, candidate.alpha() - CANDIDATE_FADE_SPEED));
        }
        if (!isFinishedAnimation(painting)) return;
        // Set before the zoom finishes closing, because gameFrame chooses gatherAtPoster by this
        // value.
        posterPaintFlg = Painting::DONE;
        zoom.close();
    }

    void gatherAtPoster() {
        poster.hide();
        hide(candidates);
        hitArea_back.show();  // It keeps taps out until the butlers have settled.
        playAside(animSpGatherPoster, [this] { retireCandidates(); });
    }

    // With their hit areas hidden, the three trainers can no longer be chosen, so endings 1 to 3
    // are closed. The yellow pen appears at the same moment, and the darkened buttons show that
    // they are out of use.
    void retireCandidates() {
        hide({hitArea_back, swipeHitArea_zoom_poster, hitArea_blue, hitArea_pink, hitArea_green});
        show({normal_bord.clip("pen_yellow"), hitArea_pen_yellow});
        buttons.unchoose();
        buttons.setDimmed(false);
        for (Clip& button : buttons.offButtons()) {
            progress::MyUtil::meidoChange(button, UNUSABLE_LIGHTNESS);
        }
    }

    // The white button.

    void paintButton(int step, Clip& brushwork, Action then) {
        playSE("SE_SASA");
        btn_off_white.hide();
        playStep(step, brushwork, std::move(then));
    }

    // No further tap is needed: the ending begins as soon as the button is painted.
    void paintButtonBlack() {
        buttons.unchoose();
        buttons.setDimmed(true);
        paintButton(STEP_BUTTON_CHANGE_BLACK, anim_btn_black, [this] { trainWithStranger(); });
    }

    void paintButtonYellow() {
        paintButton(STEP_BUTTON_CHANGE_YELLOW, anim_btn_yellow, [this] {
            anim_btn_yellow.hide();
            // Makes the yellow button usable when the brushwork is over; the tap on it leads to
            // trainWithYellow.
            hitArea_white.show();
            playFrom(btn_on_yellow, "fuwafuwa");
        });
    }

    // Endings.

    void trainWithBlue() {
        confirm("blue");
        gotoBad(1, {.hide = {normal_ojo}, .play = {bad1Anim}, .wait = seconds(1.5)});
    }

    void trainWithPink() {
        confirm("pink");
        gotoBad(2, {.play = {bad2Anim},
                    .until = "GOTO_RESULT",
                    .after = AfterScene{.clip = bad2_after, .wait = seconds(1), .fadeMusic = false, .music = ""}});
    }

    void trainWithGreen() {
        confirm("green");
        gotoBad(3, {.hide = {normal_ojo}, .play = {bad3Anim}, .wait = seconds(1.5)});
    }

    void trainWithStranger() {
        // This ending does not go through confirm, so it clears away the trainers' buttons itself.
        hide(buttons.offButtons());
        gotoBad(4, {.hide = {normal_ojo},
                    .play = {bad4Anim},
                    .wait = seconds(1.5),
                    .after = AfterScene{.clip = bad4_after,
                                        .wait = seconds(3),
                                        .fadeMusic = false,
                                        .music = "",
                                        .playAt = FADE_MODE_RETURN,
                                        .waitFrom = FADE_MODE_ANIMSTART,
                                        .onAnimStart = [this] { playSE("SE_CHIIN"); }}});
    }

    void trainWithYellow() {
        confirm("yellow");
        // The idle loop or a dash may be running, so it is halted before the clear clip takes its
        // place.
        normal_yellow.stop();
        gotoClear({.hide = {normal_ojo, normal_yellow}, .play = {clearAnim}, .wait = seconds(1.5)});
    }

    Clip& normal_ojo = clip("normal_ojo");
    Clip& normal_yellow = clip("normal_yellow");
    Clip& btn_off_white = clip("selects.btn_off_white");
    Clip& btn_on_yellow = clip("selects.btn_on_yellow");
    Clip& anim_btn_black = clip("anim_btn_black");
    Clip& anim_btn_yellow = clip("anim_btn_yellow");
    Clip& hitArea_blue = clip("hitArea_blue");
    Clip& hitArea_pink = clip("hitArea_pink");
    Clip& hitArea_green = clip("hitArea_green");
    Clip& hitArea_white = clip("hitArea_white");
    Clip& op_blue = clip("op_blue");
    Clip& op_pink = clip("op_pink");
    Clip& op_green = clip("op_green");
    Clip& op_bord = clip("op_bord");
    Clip& normal_bord = clip("normal_bord");
    Clip& hitArea_pen_black = clip("hitArea_pen_black");
    Clip& hitArea_pen_yellow = clip("hitArea_pen_yellow");
    Clip& poster = clip("poster");
    Clip& zoom_poster = clip("zoom_poster");
    Clip& painting = clip("zoom_poster.mc");
    Clip& hitArea_back = clip("hitArea_back");
    Clip& swipeHitArea_zoom_poster = clip("swipeHitArea_zoom_poster");
    Clip& animSpGatherPoster = clip("animSpGatherPoster");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& bad4Anim = clip("bad4Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& bad2_after = clip("bad2_after");
    Clip& bad4_after = clip("bad4_after");
    // The trainers as a group, for hiding and fading together; it must stay below the three clips
    // it lists, which have to be bound first.
    const Clips candidates{op_blue, op_pink, op_green};
    SelectButtons buttons{clip("selects"), {"blue", "pink", "green"}};
    ZoomView zoom{zoom_poster, hitArea_back};
    Painting posterPaintFlg = Painting::NOT_BEGUN;
    bool isFirstSelectBlue = true;
};

// Two pens, four bad endings, and one award, the sticker given by dash.
const auto registration = Registration::of<STAGE_GYM>("GYM", {.items = 2, .badEndings = 4, .awards = 1});

}  // namespace
}  // namespace stage
