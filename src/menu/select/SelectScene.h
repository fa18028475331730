#pragma once

#include "menu/MenuScene.h"

namespace ads {
class AboutAdPop;
}

namespace menu {

class CompletePop;
class FooterMC;
class PageBaseMC;
class ReviewPop;
class StickerYuudouCOMP;
class StickerYuudouMI;

/// The stage select: eight pages of stages. On arrival, and after each turn of the page, it plays what is pending on
/// the page and then whichever one-time notices are due, and only then takes input.
class SelectScene final : public MenuScene {
public:
    static constexpr int PAGE_MAX = 8;

    SelectScene();

    void _start() override;
    void play_loop() override;

    /// Whether the screen is waiting for the player.
    bool isIdle() const { return step_ == STEP_ALL_CLEAR && !outgoing_; }
    int pageNo() const { return pageNo_; }
    PageBaseMC& page(int number) const { return *pages_.at(number - 1); }

private:
    enum Step {
        STEP_CLEAR_CHECK,
        STEP_CLEAR_TAIKI,
        STEP_KAIHO_CHECK,
        STEP_KAIHO_TAIKI,
        STEP_POP_CHECK,
        STEP_ALL_CLEAR
    };
    enum class HeaderButton { NONE, APPS, SOUND, ALBUM };

    void makePages();
    /// The page that holds the stage played last.
    int pageOfLastStage() const;
    void openAtLastStage();
    /// Fetches a few more pictures of the page shown, or being turned to, and then of its neighbours, and has them
    /// painted in the background. This runs from the screen's construction on, behind the curtain too.
    void prepareAhead();
    void registerButtons();
    /// `action`, but dropped while clear marks or unlocks play.
    std::function<void()> whenReady(std::function<void()> action);

    void runStep();
    void lockFooter(bool locked);
    void turnTo(int number);
    void stepTurn();
    void idle();
    void keepOneSelection();
    void actOn(HeaderButton button);
    void showSoundSwitch();

    /// Opens the first of the one-time pop-ups that is due. Each runs this again when it closes.
    void openDueNotice();
    template <class Pop>
    void openNotice(std::shared_ptr<Pop>& pop);

    Clip& headerMC = clip("headerMC");
    FooterMC& footerMC;
    std::vector<std::shared_ptr<PageBaseMC>> pages_;
    int pageNo_ = 1;
    /// The page that is being left, until the new one has opened.
    PageBaseMC* outgoing_ = nullptr;

    Step step_ = STEP_CLEAR_CHECK;
    int stepDelay_ = 0;
    /// One press of an arrow is remembered: -1, 1, or 0 for none.
    int queuedTurn_ = 0;
    int pageJump_ = 0;
    HeaderButton headerButton_ = HeaderButton::NONE;

    std::shared_ptr<CompletePop> completePop_;
    std::shared_ptr<StickerYuudouCOMP> goalReached_;
    std::shared_ptr<StickerYuudouMI> goalMissing_;
    std::shared_ptr<ReviewPop> review_;
    std::shared_ptr<ads::AboutAdPop> aboutAds_;
    engine::Subscription preparing_;
};

}  // namespace menu
