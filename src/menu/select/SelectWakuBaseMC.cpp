/*
 * Draws one stage's tile on the select screen and moves it between fixed frames of its timeline.
 * changeStage stores the stage number and builds the look from it; the other methods rely on that
 * number and ask Pro for the state afresh. The pictures and the cover's visibility are set in
 * changeStage alone, so a change of state reaches them through another call of it. The clear and
 * unlock animations are started by one method and then polled through another until it answers
 * true.
 */
#include "menu/select/SelectWakuBaseMC.h"

#include "engine/art/Binding.h"
#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "menu/LazyPicture.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/McUtil.h"

namespace menu {

namespace {

using progress::Tables;

enum LookFrame { UNSELECTED = 1, SELECTED };
enum SlotFrame { STICKER_OFF = 1, STICKER_ON, STICKER_NON };
enum ConditionFrame { UNMET = 1, MET };

constexpr int SEAL_STAGE_MAX = 6;
constexpr double NEW_MARK_SCALE = 1.25;

struct BadgePose {
    engine::Point position;
    double rotation;
};
constexpr BadgePose LEFT_BADGE{{-95, -130}, -25};
constexpr BadgePose RIGHT_BADGE{{95, -130}, 25};
constexpr BadgePose MIDDLE_BADGE{{0, -160}, 0};
/// By the stage's number modulo 5.
constexpr BadgePose BADGE_POSES[]{RIGHT_BADGE, LEFT_BADGE, RIGHT_BADGE, MIDDLE_BADGE, LEFT_BADGE};

const engine::Binding<SelectWakuBaseMC> bindings[]{engine::Binding<SelectWakuBaseMC>{"SelectWakuAnim1MC"},
                                                   engine::Binding<SelectWakuBaseMC>{"SelectWakuLstMC"},
                                                   engine::Binding<SelectWakuBaseMC>{"SelectWakuCmpMC"}};

}  // namespace

SelectWakuBaseMC::SelectWakuBaseMC(std::shared_ptr<const engine::Symbol> symbol)
    : Clip(std::move(symbol)), main_(*shell::Main::getInstance()) {
    tarnkit::McUtil::disableTap(*this);
}

int SelectWakuBaseMC::state() const {
    return main_.pro->checkStageStat(stageNo_);
}

bool SelectWakuBaseMC::getIsTouch() const {
    // Rests on the numeric order of the steps. STEP_KAIHO_TAIKI itself counts as closed, so a
    // stage waiting for its unlock animation keeps its cover and cannot be chosen yet.
    return state() > Tables::STEP_KAIHO_TAIKI;
}

bool SelectWakuBaseMC::isSpecial() const {
    return stageNo_ >= main_.pro->STAGE_MAX - 1;
}

void SelectWakuBaseMC::changeStage(int stageNo) {
    stageNo_ = stageNo;
    // Takes the scale the tile has now as the base for scaleChange. Called while the tile stands
    // at 1.2 times its size, this would make the enlarged size the new base.
    stdScale_ = scaleX();
    useFlg_ = stageNo <= main_.tables->getStageNum();
    if (!useFlg_) {
        gotoAndStop(totalFrames());
        return hide();
    }
    poseBadge();
    fillPictures();
    if (isSpecial()) showConditions();
    cover.setVisible(!getIsTouch());
    part("stickerBox.sticker_boxoff").gotoAndStop(main_.tables->getStickerNum(stageNo));
    placeMarks();
    // Comes last, since it also shows the tile and may start the new mark, which placeMarks has
    // put in position.
    animStop();
}

void SelectWakuBaseMC::poseBadge() {
    Clip& badge = part("stageNoMC");
    // Stage 7 gives 7 % 5 = 2, the right-hand badge at (95, -130) turned by 25.
    const BadgePose& pose = BADGE_POSES[stageNo_ % std::size(BADGE_POSES)];
    badge.setVisible(!isSpecial());
    badge.textField("stageNoText").setText(std::to_string(stageNo_));
    badge.setPosition(pose.position);
    badge.setRotation(pose.rotation);
}

void SelectWakuBaseMC::fillPictures() {
    game::BitmapDataMaster& pictures = *main_.bitmapDataMaster;
    const int stageNo = stageNo_;
    // The lambdas hold a copy of the stage number, so a fetch made later does not depend on what
    // stageNo_ is by then.
    const auto thumbnail = [&pictures, stageNo](int n, bool cleared) {
        return [&pictures, stageNo, n, cleared] { return pictures.getStageBmp(stageNo, n, 1, cleared); };
    };

    // Fetched at once, unlike the other pictures, because its absence decides that the stage's
    // name is written as text instead.
    const auto title = pictures.getTitleBmp(stageNo, 1);
    LazyPicture::fill(part("titleOff"), title);
    LazyPicture::fill(part("titleOn"), [&pictures, stageNo] { return pictures.getTitleBmp(stageNo, 2); });
    dialogMC.textField("title_text").setText(title ? "" : main_.tables->getStageName(stageNo));

    if (!getIsTouch() && !isSpecial()) {
        LazyPicture::fill(cover.clip("samune.picture"),
                          [&pictures, stageNo] { return pictures.getStageGreyBmp(stageNo); });
    }
    if (state() == Tables::STEP_KAIHO_TAIKI) LazyPicture::fill(cover.clip("samune_kaiho"), thumbnail(2, false));
    // STEP_MIKAIHO does without the thumbnails of the open look. STEP_KAIHO_TAIKI gets them as
    // well as the cover's pictures, as the unlock leads from one to the other.
    if (state() == Tables::STEP_MIKAIHO) return;
    const bool cleared = main_.pro->isStageCleared(stageNo);
    LazyPicture::fill(part("samune_on.samune1"), thumbnail(1, cleared));
    LazyPicture::fill(part("samune_on.samune2"), thumbnail(2, cleared));
}

void SelectWakuBaseMC::showConditions() {
    const progress::Pro& pro = *main_.pro;
    const auto tick = [&](const char* box, bool met) {
        cover.clip(box).gotoAndStop(met || state() == Tables::STEP_KAIHO_TAIKI ? MET : UNMET);
    };
    // The ending stage has one box. Although `false` is passed, `tick` shows it as met in
    // STEP_KAIHO_TAIKI.
    if (stageNo_ < pro.STAGE_MAX) return tick("samune.box1", false);
    tick("samune.box1", pro.isStageCleared(stageNo_ - 1));
    tick("samune.box2", pro.getStickerGetMAX() >= progress::Pro::COMPLETE_KAIHO_CNT);
}

void SelectWakuBaseMC::placeMarks() {
    const Tables& tables = *main_.tables;
    clearMark.setX(tables.getClearPosX(stageNo_));
    clearMark.setY(tables.getClearPosY(stageNo_));
    clearMark.setRotation(tables.getClearRotation(stageNo_));
    newMark.setX(tables.getNewPosX(stageNo_));
    newMark.setY(tables.getNewPosY(stageNo_));
    if (!isSpecial()) newMark.setScale(NEW_MARK_SCALE);
}

void SelectWakuBaseMC::_loop() {
    // Repeats the selected animation: at frame 18, with the dialog in the selected look, it goes
    // on from 19. animStop rests on frame 18 too, but in the unselected look, so the tile stays
    // there.
    if (currentFrame() == POP_OPEN_END && dialogMC.currentFrame() == SELECTED) gotoAndPlay(POP_ON);
}

void SelectWakuBaseMC::animStop() {
    gotoAndStop(POP_OPEN_END);
    show();
    if (state() == Tables::STEP_NEW) newMarkAnimPlay();
    showLook(false);
    part("samune_on").gotoAndStop(1);
}

void SelectWakuBaseMC::selectStage() {
    gotoAndPlay(POP_ON);
    showLook(true);
    part("samune_on").gotoAndPlay(1);
}

void SelectWakuBaseMC::showLook(bool selected) {
    const int look = selected ? SELECTED : UNSELECTED;
    dialogMC.gotoAndStop(look);
    for (const char* name : {"frameTop", "stageNoMC", "stickerBox.stickerLOGO"})
        part(name).gotoAndStop(look);

    // A special stage that is still closed gives away neither its title nor its stickers.
    const bool isSecret = isSpecial() && !getIsTouch();
    const int stickers = main_.tables->getStickerNum(stageNo_);
    part("titleOn").setVisible(selected && !isSecret);
    part("titleOff").setVisible(!selected && !isSecret);
    part("stickerBox").setVisible(stickers > 0 && !isSecret);
    // Runs over all six slots even if the stage has fewer stickers; a slot below
    // STICKER_STEP_KAIHO shows STICKER_NON in either look.
    for (int slot = 1; slot <= SEAL_STAGE_MAX; ++slot) {
        const bool owned = main_.pro->getStickerStatLocal(stageNo_, slot) >= Tables::STICKER_STEP_KAIHO;
        part("stickerBox.sticker_boxon.sticker" + std::to_string(slot))
            .gotoAndStop(!owned     ? STICKER_NON
                         : selected ? STICKER_ON
                                    : STICKER_OFF);
    }
}

void SelectWakuBaseMC::newMarkAnimPlay() {
    newMark.gotoAndPlay(2);
    newMark.clip("mc").gotoAndPlay(2);
}

void SelectWakuBaseMC::newMarkAnimStop() {
    newMark.gotoAndStop(1);
    newMark.clip("mc").gotoAndStop(1);
}

void SelectWakuBaseMC::clearMarkAnimPlay() {
    clearMark.gotoAndPlay(2);
}

void SelectWakuBaseMC::clearMarkAnimStop() {
    clearMark.show();
    clearMark.gotoAndStop(clearMark.totalFrames());
}

// The sound hangs on the label of the current frame: a second call within that frame would play it
// twice, and a skipped one would lose it.
bool SelectWakuBaseMC::checkClearMartAnimEnd() {
    if (clearMark.currentLabel() == "SE_PON") main_.soundMaster->playSE("SE_PON");
    return clearMark.isOnLastFrame();
}

void SelectWakuBaseMC::kaihoAnimStart() {
    gotoAndPlay(POP_KAIHO);
    cover.gotoAndPlay(2);
    if (!kaihoEffectMC) kaihoEffectMC = emplaceChild<Clip>("KaihoEffectMC");
    kaihoEffectMC->gotoAndPlay(2);
}

// kaihoAnimStart must have run before, as it creates the kaihoEffectMC used here. The last frame
// of the tile's own timeline ends the unlock and sends the tile back to rest at frame 18.
bool SelectWakuBaseMC::checkKaihoMarkAnimEnd() {
    if (currentLabel() == "SE_STAGE_KAIHO") main_.soundMaster->playSE("SE_STAGE_KAIHO");
    if (!isOnLastFrame()) return false;
    gotoAndStop(POP_OPEN_END);
    kaihoEffectMC->stop();
    kaihoEffectMC->hide();
    return true;
}

}  // namespace menu
