#include <algorithm>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "menu/FooterMC.h"
#include "menu/MenuScene.h"
#include "menu/album/StickerListMC.h"
#include "menu/album/StickerPop.h"
#include "menu/share/CompletePop.h"
#include "menu/share/SharePop.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/SceneClass.h"
#include "shell/SceneController.h"
#include "shell/Tutility.h"

namespace menu {
namespace {

namespace Tutility = shell::Tutility;

/// The sticker album. Its pages slide sideways, by the footer or to follow the sticker that the pop-up shows.
class StickerScene final : public MenuScene {
public:
    StickerScene() : MenuScene("StickerScene") {
        // Built behind the curtain, and kept out of sight, so that the first page's stickers are painted in the
        // background before it opens.
        makePages();
        preparing_ = main.runtime.onFrame([this] { prepareAhead(); });
    }

    void _start() override {
        startLoop();
        _stickerPop.setStickerArr();
        addButton(_footerMC.leftBtn, [this] { pageMoveFlg = Move::PREVIOUS; });
        addButton(_footerMC.rightBtn, [this] { pageMoveFlg = Move::NEXT; });
        addButton(clip("_backBtn"), [this] { pageMoveFlg = Move::BACK; });
        showStickerCount(clip("_compMC"));
        page(pageNo).setX(defaultPageX);
        page(pageNo).show();
        _footerMC.setPageDot(listMax, pageNo, [this](int number) { pageJumpFlg = number; });
        _footerMC.showArrowsFor(pageNo);
        main.adManager->showFooter();
        offerCertificate();
    }

    void play_loop() override {
        if (trophyPop) trophyPop->_loop();
        _stickerPop._loop();
        _sharePop._loop();
        serveStickerPop();
        if (outgoing_) return slide();
        if (const int stickerNo = std::exchange(page(pageNo).stickerPopCallFlg, 0)) return _stickerPop._open(stickerNo);
        actOnRequests();
    }

private:
    enum class Move { NONE, PREVIOUS, NEXT, BACK };

    static constexpr double defaultPageX = 320;
    static constexpr double PAGE_Y = 560;
    static constexpr double SLIDE_DISTANCE = 760;
    static constexpr double JUMP_BACK_DISTANCE = 640;
    /// Fetching a sticker costs a millisecond or two of the tick, and painting it some more in the background.
    static constexpr int PICTURES_PER_FRAME = 3;

    static int pageOf(int stickerNo) { return (stickerNo - 1) / StickerListMC::ONE_LIST_STICKER_MAX + 1; }
    StickerListMC& page(int number) const { return *PAGE_ARR.at(number - 1); }

    void makePages() {
        for (int number = 1; number <= listMax; ++number) {
            PAGE_ARR.push_back(clip("pages").emplaceChild<StickerListMC>(number));
            page(number).setName("page" + std::to_string(number));
            page(number).setPosition({defaultPageX, PAGE_Y});
            Tutility::park(page(number));
        }
    }

    void offerCertificate() {
        const bool completed = main.pro->completeFlg == 1;
        clip("yuudoutext").setVisible(!completed);
        clip("syouzyou").setVisible(completed);
        if (completed) {
            addButton(
                clip("syouzyou"), [this] { bringUp(trophyPop)._open(); }, "");
        } else {
            clip("yuudoutext").gotoAndPlay(2);
        }
    }

    void serveStickerPop() {
        if (const int stickerNo = std::exchange(_stickerPop.openShareFlg, 0)) {
            _sharePop._open();
            _sharePop.setSticker(stickerNo);
        }
        const int browsedTo = std::exchange(_stickerPop.moveNo, 0);
        if (browsedTo == 0 || pageOf(browsedTo) == pageNo) return;
        pageJumpFlg = pageOf(browsedTo);
        // Its own switch stays on, so that a tap meanwhile does not fall through to the album.
        _stickerPop.setChildrenTapEnabled(false);
    }

    void actOnRequests() {
        const Move move = std::exchange(pageMoveFlg, Move::NONE);
        const int jump = std::exchange(pageJumpFlg, 0);
        if (move == Move::BACK) {
            main.sceneController->toScene(shell::SceneId::SELECT);
        } else if (move == Move::PREVIOUS && pageNo > 1) {
            startSlide(pageNo - 1, -SLIDE_DISTANCE);
        } else if (move == Move::NEXT && pageNo < listMax) {
            startSlide(pageNo + 1, SLIDE_DISTANCE);
        } else if (jump > 0 && jump != pageNo) {
            startSlide(jump, jump > pageNo ? SLIDE_DISTANCE : -JUMP_BACK_DISTANCE);
        }
    }

    /// The new page comes in from `distance` to the right of its place.
    void startSlide(int target, double distance) {
        outgoing_ = &page(pageNo);
        _footerMC.dotAnimEnd(pageNo);
        main.pro->lastStickerPage = pageNo = target;
        _footerMC.dotAnimStart(pageNo);
        _footerMC.showArrowsFor(pageNo);

        page(pageNo).setX(defaultPageX + distance);
        page(pageNo).show();
        moveSpeedX = distance / (main.fps / 2.0);
        Tutility::toEnabled(clip("pages"), false);
    }

    void slide() {
        StickerListMC& incoming = page(pageNo);
        for (StickerListMC* moving : {outgoing_, &incoming})
            moving->setX(moving->x() - moveSpeedX);
        if ((incoming.x() - defaultPageX) * moveSpeedX >= 0) return;
        incoming.setX(defaultPageX);
        Tutility::park(*std::exchange(outgoing_, nullptr));
        Tutility::toEnabled(clip("pages"), true);
        _stickerPop.setChildrenTapEnabled(true);
    }

    /// Fetches a few more stickers of the page shown, or sliding in, and then of the pages ever further from it, and
    /// has them painted in the background. All of them, because the dots of the footer turn to any page.
    void prepareAhead() {
        const auto prepareOne = [this] {
            for (int distance = 0; distance < listMax; ++distance) {
                for (const int number : {pageNo + distance, pageNo - distance}) {
                    if (number >= 1 && number <= listMax && LazyPicture::prepareNext(page(number))) return true;
                }
            }
            return false;
        };
        for (int prepared = 0; prepared < PICTURES_PER_FRAME && prepareOne(); ++prepared) {
        }
    }

    FooterMC& _footerMC = child<FooterMC>("_footerMC");
    StickerPop& _stickerPop = child<StickerPop>("_stickerPop");
    SharePop& _sharePop = child<SharePop>("_sharePop");
    std::shared_ptr<CompletePop> trophyPop;

    const int listMax = pageOf(main.pro->getStickerMAX());
    std::vector<std::shared_ptr<StickerListMC>> PAGE_ARR;
    int pageNo = std::clamp(main.pro->lastStickerPage, 1, listMax);
    /// Null unless a slide runs.
    StickerListMC* outgoing_ = nullptr;
    double moveSpeedX = 0;
    Move pageMoveFlg = Move::NONE;
    int pageJumpFlg = 0;
    engine::Subscription preparing_;
};

const shell::SceneClass<StickerScene> sceneClass{shell::SceneId::STICKER};

}  // namespace
}  // namespace menu
