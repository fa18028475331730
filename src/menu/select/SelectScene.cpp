/*
 * Runs the stage select screen as a small state machine, one tick at a time. Construction builds
 * eight pages and starts fetching their pictures; _start opens the page of the last stage and
 * wires the buttons, whose callbacks merely leave a request in a member. play_loop then steps the
 * page, the checks in runStep and a running turn, and idle carries out the requests once nothing
 * else is going on. A finished turn sends step_ back to STEP_CLEAR_CHECK, so the new page passes
 * the same checks before input counts again.
 */
#include "menu/select/SelectScene.h"

#include <algorithm>

#include "ads/AboutAdPop.h"
#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "menu/FooterMC.h"
#include "menu/select/Pages.h"
#include "menu/select/StickerYuudou.h"
#include "menu/share/CompletePop.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/SceneClass.h"
#include "shell/SceneController.h"
#include "shell/Tutility.h"
#include "sound/SoundMaster.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"

namespace menu {

namespace {

namespace Tutility = shell::Tutility;
using progress::Tables;

constexpr int ENDING_PAGE = SelectScene::PAGE_MAX - 1;
constexpr int HIDDEN_PAGE = SelectScene::PAGE_MAX;
/// Fetching a picture costs a few milliseconds of the tick, and painting it some more in the background.
constexpr int PICTURES_PER_FRAME = 3;

enum SoundFrame { SOUND_ON = 1, SOUND_OFF };
enum StickerNotice { GOAL_MISSING = 1, GOAL_REACHED };

const shell::SceneClass<SelectScene> sceneClass{shell::SceneId::SELECT};

}  // namespace

SelectScene::SelectScene() : MenuScene("SelectScene"), footerMC(child<FooterMC>("footerMC")) {
    // Built behind the curtain, and kept out of sight, so that the first page's pictures are painted in the background
    // before it opens.
    makePages();
    pageNo_ = pageOfLastStage();
    // Comes last because prepareAhead reads pageNo_ and pages_. As the last member declared,
    // preparing_ is also destroyed first, before the pages its callback uses.
    preparing_ = main.runtime.onFrame([this] { prepareAhead(); });
}

void SelectScene::_start() {
    startLoop();
    showStickerCount(headerMC.clip("compMC"));
    openAtLastStage();

    main.soundMaster->stopSEAll();
    main.pro->playMainBgm();
    showSoundSwitch();
    registerButtons();
    headerMC.setY(headerMC.y() - tarnkit::Device::display().adjustTop() / 2);
    footerMC.setY(footerMC.y() + tarnkit::Device::display().adjustBottom() / 2);

    main.adManager->showFooter();
    main.adManager->setHouchiOn(true);
    main.adManager->setChudanFukkiOn(true);
    main.pro->setRetryFlg(0);
    main.pro->StopBgm = 0;
    main.pro->GameStepFlg = 0;
}

void SelectScene::makePages() {
    for (int number = 1; number < ENDING_PAGE; ++number)
        pages_.push_back(std::make_shared<PageMC>(number));
    // page() looks a page up at index number - 1, so after ordinary pages 1 to 6 the ending page
    // has to land at index 6 and the hidden one at index 7.
    pages_.push_back(std::make_shared<PageLstMC>(main.pro->STAGE_MAX - 1));
    pages_.push_back(std::make_shared<PageCompMC>(main.pro->STAGE_MAX));
    for (const auto& each : pages_) {
        clip("pages").addChild(each);
        Tutility::park(*each);
    }
}

int SelectScene::pageOfLastStage() const {
    const int stageNo = main.pro->getLastStageNo();
    const int fromEnd = main.pro->STAGE_MAX - stageNo;
    // The last stage gives fromEnd 0 and page 8, the one before it 1 and page 7. For the others,
    // integer division counts the full pages in front: stage 1 gives 0 / ONE_PAGE_MAX + 1, page 1.
    return fromEnd <= 1 ? HIDDEN_PAGE - fromEnd : (stageNo - 1) / PageMC::ONE_PAGE_MAX + 1;
}

void SelectScene::openAtLastStage() {
    const int stageNo = main.pro->getLastStageNo();
    const bool hasOwnPage = main.pro->STAGE_MAX - stageNo <= 1;
    pageNo_ = pageOfLastStage();

    PageBaseMC& first = page(pageNo_);
    first.wakuSelectAnim(hasOwnPage ? 1 : (stageNo - 1) % PageMC::ONE_PAGE_MAX + 1);
    first.setX(0);
    first.show();
    first.animEnd();
    first.wakuAnimSet(PageBaseMC::OPENING);

    footerMC.setPageDot(PAGE_MAX, pageNo_, [this](int number) { whenReady([this, number] { pageJump_ = number; })(); });
    footerMC.dotAnimStart(pageNo_);
    footerMC.showArrowsFor(pageNo_);
    // In this state the arrows are hidden from the start; STEP_POP_CHECK hands them back to
    // showArrowsFor through lockFooter(false).
    if (main.pro->getStageState(main.pro->STAGE_MAX - 1) == Tables::STEP_CLEAR_TAIKI) {
        footerMC.leftBtn.hide();
        footerMC.rightBtn.hide();
    }
}

std::function<void()> SelectScene::whenReady(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // Tested when the button is pressed, not when it is registered. A turn leaves step_ at
        // STEP_ALL_CLEAR, so a press during it is kept and waits for the next idle tick.
        if (step_ == STEP_ALL_CLEAR) action();
    };
}

void SelectScene::registerButtons() {
    const auto queueTurn = [this](int step) {
        return whenReady([this, step] {
            // The first arrow press stands until idle takes it and later ones are dropped, so
            // quick tapping cannot skip pages.
            if (queuedTurn_ == 0) queuedTurn_ = step;
        });
    };
    const auto note = [this](HeaderButton button) { return whenReady([this, button] { headerButton_ = button; }); };
    addButton(footerMC.leftBtn, queueTurn(-1));
    addButton(footerMC.rightBtn, queueTurn(1));
    addButton(headerMC.clip("seriesBtn"), note(HeaderButton::APPS));
    addButton(headerMC.clip("soundBtn"), note(HeaderButton::SOUND));
    addButton(headerMC.clip("stickerBtn"), note(HeaderButton::ALBUM));
}

void SelectScene::play_loop() {
    if (completePop_) completePop_->_loop();
    page(pageNo_)._loop();
    if (const int stageNo = page(pageNo_).touchNo) {
        main.pro->setStageSelectNo(stageNo);
        main.sceneController->toScene(shell::SceneId::GAME);
    }
    runStep();
    // turnTo, called from idle below, leaves step_ alone, so a turn first moves on the following
    // tick. When it ends, stepTurn resets step_ and isIdle fails in that same tick, which keeps
    // requests waiting for the checks.
    if (step_ == STEP_ALL_CLEAR && outgoing_) stepTurn();
    if (isIdle()) idle();
    main.pro->_loop();
}

// Takes at most one step per tick. Once the first delay is over, a page with nothing pending gets
// from STEP_CLEAR_CHECK to STEP_ALL_CLEAR in three.
void SelectScene::runStep() {
    PageBaseMC& shown = page(pageNo_);
    switch (step_) {
        case STEP_CLEAR_CHECK:
            // Only a clear mark sets the count back, so after a turn of the page there is no wait.
            if (++stepDelay_ < main.fps / 2) break;
            step_ = shown.clearTaikiCheck() ? STEP_CLEAR_TAIKI : STEP_KAIHO_CHECK;
            if (step_ == STEP_CLEAR_TAIKI) stepDelay_ = 0;
            break;
        case STEP_CLEAR_TAIKI:
            // && skips the increment until the marks have finished, so the pause is counted from
            // their end. At an fps of 60 it lasts 30 ticks, or 60 on the hidden page.
            if (!shown.isMarkingClear() && ++stepDelay_ >= (pageNo_ == HIDDEN_PAGE ? main.fps : main.fps / 2))
                step_ = STEP_KAIHO_CHECK;
            break;
        case STEP_KAIHO_CHECK:
            step_ = shown.kaihoTaikiCheck() ? STEP_KAIHO_TAIKI : STEP_POP_CHECK;
            if (step_ == STEP_KAIHO_TAIKI) lockFooter(true);
            break;
        case STEP_KAIHO_TAIKI:
            if (!shown.isUnlocking()) step_ = STEP_POP_CHECK;
            break;
        case STEP_POP_CHECK:
            // turnTo disabled the page; it takes taps again from here, after its marks and
            // unlocks.
            Tutility::toEnabled(shown, true);
            shown.animEnd();
            lockFooter(false);
            openDueNotice();
            step_ = STEP_ALL_CLEAR;
            break;
        case STEP_ALL_CLEAR: break;
    }
}

void SelectScene::lockFooter(bool locked) {
    Tutility::toEnabled(footerMC, !locked);
    if (!locked) return footerMC.showArrowsFor(pageNo_);
    footerMC.leftBtn.hide();
    footerMC.rightBtn.hide();
}

// `number` must be a valid page other than the current one, or the same page would be closed and
// opened at once. The old page is taken before pageNo_ changes, and pages_ keeps it alive behind
// the raw pointer.
void SelectScene::turnTo(int number) {
    outgoing_ = &page(pageNo_);
    footerMC.dotAnimEnd(pageNo_);
    pageNo_ = number;
    footerMC.dotAnimStart(pageNo_);
    footerMC.showArrowsFor(pageNo_);

    PageBaseMC& incoming = page(pageNo_);
    Tutility::toEnabled(*outgoing_, false);
    Tutility::toEnabled(incoming, false);
    incoming.setX(0);
    // A DONE left over on the incoming page would make stepTurn end the turn before the opening
    // had played.
    incoming.animEnd();
    outgoing_->wakuAnimSet(PageBaseMC::CLOSING);
}

// play_loop already steps the incoming page through pageNo_, so the outgoing one is stepped here.
// The new page is shown once the old one reports DONE, so the two animations follow one another.
void SelectScene::stepTurn() {
    PageBaseMC& incoming = page(pageNo_);
    outgoing_->_loop();
    if (outgoing_->getAnimStat() == PageBaseMC::DONE) {
        Tutility::park(*outgoing_);
        outgoing_->animEnd();
        incoming.show();
        incoming.wakuAnimSet(PageBaseMC::OPENING);
    }
    if (incoming.getAnimStat() != PageBaseMC::DONE) return;
    incoming.animEnd();
    outgoing_ = nullptr;
    step_ = STEP_CLEAR_CHECK;
}

void SelectScene::idle() {
    keepOneSelection();
    // Both requests are consumed even when nothing comes of them: the right arrow on page 8 gives
    // 9, which is dropped. If both are set, a valid turn wins and the jump is lost.
    const int turned = pageNo_ + std::exchange(queuedTurn_, 0);
    const int jump = std::exchange(pageJump_, 0);
    if (turned != pageNo_ && turned >= 1 && turned <= PAGE_MAX) {
        turnTo(turned);
    } else if (jump > 0 && jump != pageNo_) {
        turnTo(jump);
    }
    actOn(std::exchange(headerButton_, HeaderButton::NONE));
    for (ReviewPop* pop : std::initializer_list<ReviewPop*>{review_.get(), goalReached_.get(), goalMissing_.get()}) {
        if (pop) pop->_loop();
    }
}

void SelectScene::prepareAhead() {
    // The page being turned to comes first: its pictures are painted while the old page closes.
    const auto prepareOne = [this] {
        // Page 1 has no neighbour 0 and page 8 no neighbour 9; page() would throw for either.
        for (const int number : {pageNo_, pageNo_ + 1, pageNo_ - 1}) {
            if (number >= 1 && number <= PAGE_MAX && LazyPicture::prepareNext(page(number))) return true;
        }
        return false;
    };
    for (int prepared = 0; prepared < PICTURES_PER_FRAME && prepareOne(); ++prepared) {
    }
}

void SelectScene::keepOneSelection() {
    const auto chosen = std::ranges::find_if(pages_, [](const auto& each) { return each->touchUpFlg; });
    if (chosen == pages_.end()) return;
    (*chosen)->touchUpFlg = false;
    for (const auto& other : pages_) {
        if (other != *chosen) other->wakuAllStop();
    }
}

void SelectScene::actOn(HeaderButton button) {
    switch (button) {
        case HeaderButton::NONE: break;
        case HeaderButton::APPS: main.adManager->showJishaWall(); break;
        case HeaderButton::ALBUM: main.sceneController->toScene(shell::SceneId::STICKER); break;
        case HeaderButton::SOUND:
            main.toggleSound();
            showSoundSwitch();
            break;
    }
}

void SelectScene::showSoundSwitch() {
    headerMC.clip("soundBtn").gotoAndStop(main.soundNg() == 1 ? SOUND_OFF : SOUND_ON);
}

template <class Pop>
void SelectScene::openNotice(std::shared_ptr<Pop>& pop) {
    // On closing, the callback looks for the next notice that is due, which is how several of them
    // follow one another.
    bringUp(pop).setCallBackFunction([this] { openDueNotice(); });
    pop->_open();
}

// The order of the branches is the priority, and at most one notice opens per call. Pro is told of
// the certificate and the ad notice before they open, since their closing runs this search again.
void SelectScene::openDueNotice() {
    progress::Pro& pro = *main.pro;
    // The sticker notices ask for a review themselves.
    const bool mayAskForReview = !goalReached_ && !goalMissing_ && main.adManager->sinsaCheck();
    if (pro.completeFlg == 0 && pro.checkStickerComp()) {
        pro.finishCompletePop();
        openNotice(completePop_);
    } else if (pro.getStickerYudoTiming() == GOAL_REACHED) {
        openNotice(goalReached_);
    } else if (pro.getStickerYudoTiming() == GOAL_MISSING) {
        openNotice(goalMissing_);
    } else if (mayAskForReview && pro.getReviewTiming()) {
        openNotice(review_);
    } else if (pro.getAdPopOpenTiming()) {
        pro.finishAboutAdPop();
        openNotice(aboutAds_);
    }
}

}  // namespace menu
