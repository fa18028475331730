/*
 * Steps the app frame by frame and turns whatever it reports as wrong into a `Failure`. Input is
 * queued on the app by press and release and takes effect in `frame`, which also checks for
 * faults, runs the hooks and clears away ads. An ad that a return from the background brought up
 * is exempt, through `isAdLeftUp_`, until it is closed or goes away.
 */
#include "Session.h"

#include "Failure.h"
#include "ads/AdManager.h"
#include "game/BitmapDataMaster.h"
#include "game/ComposedPictures.h"
#include "game/GameScene.h"
#include "game/ItemBar.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "save/BaseSharedObject.h"
#include "shell/BaseLoading.h"
#include "sound/SoundMaster.h"
#include "stage/STAGE_BASE.h"

namespace route {

void Session::restartWithStagesOpen(const std::function<bool(const std::string&)>& isOpen) {
    using progress::Tables;
    for (int stageNo = 1; stageNo <= main().tables->getStageNum(); ++stageNo) {
        if (!isOpen(main().tables->getStageTag(stageNo))) continue;
        main().pro->changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
        main().pro->changeStageStat(stageNo, Tables::STEP_TAIKI);
    }
    main().pro->_loop();
    main().so->data["tutorial"] = 1;
    // The new run starts from the save, so the changes must be flushed before the restart.
    main().so->flush();
    app_.restart();
}

game::GameScene* Session::game() const {
    return dynamic_cast<game::GameScene*>(main().sceneController->startedScene());
}

int Session::stageNoOf(const std::string& tag) const {
    for (int stageNo = 1; stageNo <= main().tables->getStageNum(); ++stageNo) {
        if (main().tables->getStageTag(stageNo) == tag) return stageNo;
    }
    throw Failure("the stage table has no such tag");
}

bool Session::isBehindCurtain() const {
    return main().sceneController->loading->isShown();
}

bool Session::isUnderAd() const {
    const ads::AdManager& ads = *main().adManager;
    return ads.isShownJishaZengamen() || ads.isShownInterAdMC() || ads.isShownJishaWall();
}

void Session::frame() {
    beforeFrame();
    app_.step();
    ++frameCount_;
    // A fault throws before `afterFrame` and the dismissal, so neither runs on a faulty frame.
    checkFaults();
    afterFrame();
    // The mark falls as soon as nothing covers the screen, so that the next ad is dismissed as
    // usual.
    isAdLeftUp_ = isAdLeftUp_ && isUnderAd();
    if (dismissesAds && !isAdLeftUp_) dismissAd();
}

void Session::dismissAd() {
    if (isUnderAd()) return closeAd();
    const auto* video = dynamic_cast<engine::Clip*>(runtime().stage().find("Max_AdLayer.Max_VIDEO_AD"));
    if (!video) return;
    // The reward button takes precedence while it is visible; otherwise the video is closed.
    const engine::Point button = video->clip(video->clip("rewardBtn").visible() ? "rewardBtn" : "closeBtn").position();
    app_.press(button);
    app_.release(button);
}

void Session::checkFaults() const {
    if (!app_.errors().empty()) throw Failure("the app logged: {}", app_.errors().front());
    const auto& sounds = main().soundMaster->sm.unknownNames();
    if (!sounds.empty()) throw Failure("the sound table has no {}", *sounds.begin());
    const auto& pictures = main().bitmapDataMaster->missingNames();
    // Missing pictures count only while the game screen runs.
    if (game() && !pictures.empty()) throw Failure("the art has no picture {}", *pictures.begin());
    if (game()) checkOutline(*game());
}

// Compares the names of the pictures in use, the items in the bar and the numbered ending, with
// those the outlines make. An end tag without a positive number adds no result picture.
void Session::checkOutline(const game::GameScene& scene) const {
    using game::BitmapDataMaster;
    const stage::STAGE_BASE& stage = scene.stage();
    const std::string& tag = main().tables->getStageTag(main().pro->getStageSelectNo());
    std::vector<std::string> used;
    for (const int itemNo : scene.itemBar().items()) {
        used.push_back(BitmapDataMaster::itemName(tag, itemNo));
    }
    if (const int number = progress::Tables::numberExp(stage.endTag); number > 0) {
        const auto kind = BitmapDataMaster::endingOf(stage.endTag);
        used.push_back(BitmapDataMaster::resultName(tag, kind, number, stage.resultAnimPatern));
    }
    // What the art check looks for must cover what the stage uses.
    if (outlined_.empty()) {
        for (const game::ComposedPicture& picture : game::composedPictures(*main().tables)) {
            outlined_.insert(picture.name);
        }
    }
    for (const std::string& name : used) {
        if (!outlined_.contains(name)) throw Failure("the stage's outline leaves out {}", name);
    }
}

void Session::stayAway(int seconds) {
    app_.suspend();
    // The 64-bit factor widens the product before it can overflow: 3,000,000 seconds make
    // 3,000,000,000, too much for a 32-bit int.
    app_.passTime(seconds * std::int64_t{1000});
    app_.resume();
    isAdLeftUp_ = isUnderAd();
}

void Session::closeWhatTheReturnBrought() {
    // The mark is cleared even if the button is out of reach; `frame` then goes on trying while
    // `dismissesAds` is set.
    if (std::exchange(isAdLeftUp_, false) && isUnderAd()) closeAd();
}

void Session::closeAd() {
    const ads::AdManager& ads = *main().adManager;
    // The one on top, which is also the one that the back key would close.
    const char* path = ads.isShownJishaZengamen() ? "Zengamen.mc_adFrame.button_close"
                       : ads.isShownInterAdMC()   ? "InterAdMC.closeButton"
                                                  : "Appjisha.button_close";
    const engine::DisplayObject* button = main().find(path);
    const auto point = button ? tapPointOf(*button) : std::nullopt;
    // A page shows its frame and its button only once it has loaded.
    if (!point) return;
    app_.press(*point);
    app_.release(*point);
}

// Press and release fall into the same frame, unlike in `drag`, which spends three.
void Session::tap(engine::Point point) {
    app_.press(point);
    app_.release(point);
    frame();
}

void Session::drag(engine::Point from, const std::function<engine::Point()>& to) {
    app_.press(from);
    frame();
    // Asked only after the frame of the press, so the target may depend on what the press changed.
    const engine::Point end = to();
    app_.moveTo(end);
    frame();
    app_.release(end);
    frame();
}

}  // namespace route
