/*
 * Runs a scene change as a sequence of frame steps. toScene retires the running scene, decides on
 * an interstitial and closes the curtain; onFrame then waits for the fade, swaps the scenes, lets
 * SettleCheck judge the frames, waits for ads or the network pop-up and finally opens the curtain.
 * An empty target_ means that the swap is still to come, and started_ is true from the opening of
 * the curtain until the next toScene. A second subscription watches the network between changes.
 */
#include "shell/SceneController.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "platform/Clock.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "save/BaseSharedObject.h"
#include "save/DataIkouPop.h"
#include "services/MyOptIn.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "shell/MyClickManager.h"
#include "shell/Scene.h"
#include "shell/SceneChangeAds.h"
#include "sound/SoundMaster.h"
#include "stage/Registration.h"

namespace shell {

namespace {

/// Both the analytics event and the kind of a scene change's interstitial.
constexpr const char* SCENE_CHANGE = "SceneChange";
/// The notice of an interstitial stands for the frame rate divided by this.
constexpr double NOTICE_DIVISOR = 2.5;
constexpr engine::Point NETWORK_ERROR_POSITION{320, 480};

}  // namespace

SceneController::SceneController(Main& main, SceneChangeAds& adManager, InterAdCheck interAdCheckCallback)
    : loading(std::make_shared<Loading>()),
      main_(main),
      ads_(adManager),
      interAdCheckCallback_(std::move(interAdCheckCallback)),
      watchingNetwork_(main.runtime.onFrame([this] { watchNetwork(); })) {
    loading->changeToLoading();
}

SceneController::~SceneController() = default;

void SceneController::registScence(SceneId id, SceneFactory factory) {
    factories_[id] = std::move(factory);
}

void SceneController::toScene(SceneId _targetClass) {
    // A further request before the swap finds target_ empty, so the scene waiting in previous_ and
    // its class are kept and just the destination changes. After the swap, the newly built scene
    // is itself retired, even if its _start has not run.
    if (target_) {
        previous_ = std::exchange(target_, nullptr);
        previousClass_ = targetClass_;
        main_.runtime.guard([this] { previous_->_remove(); });
    }
    targetClass_ = _targetClass;
    started_ = false;

    // The first change has no scene before it and is not counted.
    if (previousClass_) ads_.addSceneChangeCnt();
    // The callback stands first, so it is consulted on every change, whether or not an ad is
    // ready.
    wantsInterstitial_ = interAdCheckCallback_(previousClass_, _targetClass) && isInterstitialReady();
    ads_.closeAllAdsAndJisha();

    // While the curtain closes, the stage's art is parsed on another thread.
    if (_targetClass == SceneId::GAME)
        stage::Registration::readAhead(main_.tables->getStageTag(main_.pro->getStageSelectNo()));
    settle_ = SettleCheck(thresholdInUse(), main_.platform.clock.elapsedMs());
    // A change requested during another keeps the running handler, so onFrame is not subscribed
    // twice.
    if (!changing_.isActive()) changing_ = main_.runtime.onFrame([this] { onFrame(); });
    closeCurtain();
    main_.soundMaster->sm.no_play_del_all();
}

std::optional<SceneId> SceneController::getStartClass() const {
    return started_ ? targetClass_ : std::nullopt;
}

Scene* SceneController::startedScene() const {
    return started_ ? target_.get() : nullptr;
}

bool SceneController::isInterstitialReady() const {
    if (ads_.isSinsaMode() || ads_.isNoAdMode() || ads_.isShownInterAdMC()) return false;
    return ads_.isReadyInterstitial() || ads_.isReadyInterAdRectan();
}

SettleCheck::Threshold SceneController::thresholdInUse() const {
    // Zero means unset, and each field falls back on its own. With a one-time share of 0.5 and no
    // one-time seconds, the defaults give 0.5 over 0.5 s, which at 60 fps is 15 frames instead of
    // 24.
    return {.share = onetimeThreshold_.share > 0 ? onetimeThreshold_.share : threshold_.share,
            .seconds = onetimeThreshold_.seconds > 0 ? onetimeThreshold_.seconds : threshold_.seconds};
}

void SceneController::closeCurtain() {
    if (wantsInterstitial_) {
        loading->changeToPreInter();
    } else {
        loading->changeToLoading();
    }
    noticeFrames_.reset();
    main_.addChild(loading);
    loading->startFadeOut();
}

void SceneController::onFrame() {
    if (main_.chudanFlg == 1) return;
    // Counting begins with the change, so the first window also covers the closing of the curtain
    // and the building of the scene.
    settle_.countFrame();
    if (loading->isFadingOut()) return;
    if (!target_) swapScenes();

    if (!settle_.hasPassed()) {
        settle_.evaluate(main_.fps, main_.platform.clock.elapsedMs());
    } else if (!ads_.isOpenNetworkErrorPop() && !waitsForInterstitial()) {
        openCurtain();
    }
}

void SceneController::swapScenes() {
    loading->keepFadeOut();
    deletePreviousScene();
    buildTargetScene();
    main_.so->backupEXE();
    // Added again because the new scene was added after it and would otherwise cover the curtain;
    // a shown ad and the pop-up are then raised in turn.
    main_.addChild(loading);
    if (ads_.isShownInterAdMC()) ads_.keepTopInterAdMC();
    // An open pop-up holds the curtain, so it must not be left beneath it.
    if (hasLostNetwork() || ads_.isOpenNetworkErrorPop()) ads_.openNetworkErrorPop(main_, NETWORK_ERROR_POSITION);
    if (previousClass_ == Main::titleSceneClass) main_.mainShori->optIn->call();
}

void SceneController::deletePreviousScene() {
    const auto scene = std::exchange(previous_, nullptr);
    if (!scene) return;
    main_.runtime.guard([&] { scene->_delete(); });
    // The local pointer keeps the scene alive through this call, which needs its tree to find the
    // records of the objects below it.
    main_.myClickManager->removeEventListenerAll(*scene);
    scene->removeFromParent();
}

void SceneController::buildTargetScene() {
    // Should no scene come of this, the handler is dropped and the curtain stays closed until the next request.
    engine::Subscription changing = std::move(changing_);
    // An unknown id gets an empty entry here, which fails the test below; a later registScence
    // fills it.
    const SceneFactory& factory = factories_[*targetClass_];
    if (!factory) {
        throw std::logic_error(
            fmt::format("★ERROR:{}はシーンコントローラーに登録されていません！！", className(targetClass_)));
    }
    // Runs once, before the first scene is constructed, and not at all for an id without a
    // factory.
    if (!std::exchange(hasBuiltScene_, true)) main_.appStartCallback();
    target_ = factory();
    main_.addChild(target_);
    changing_ = std::move(changing);
}

bool SceneController::waitsForInterstitial() {
    if (ads_.isShownInterAdMC() || ads_.isPlayingInterstitial()) return true;
    if (!wantsInterstitial_) return false;
    // At 60 fps the limit is 24: the first call sets the count to 0, the next 24 raise it to 24,
    // and the 26th asks for the ad. An open network pop-up halts the count, since onFrame then
    // does not call this method.
    if (!noticeFrames_ || *noticeFrames_ < main_.fps / NOTICE_DIVISOR) {
        noticeFrames_ = noticeFrames_ ? *noticeFrames_ + 1 : 0;
        return true;
    }
    // Cleared before asking, so a change asks once; if nothing is ready any more, the curtain
    // opens in this same frame.
    wantsInterstitial_ = false;
    return requestInterstitial();
}

bool SceneController::requestInterstitial() {
    if (ads_.isReadyInterstitial()) {
        ads_.playInterstitial(SCENE_CHANGE, std::bind_front(&SceneController::interstitialFinishedCallback, this),
                              SCENE_CHANGE);
    } else if (ads_.isReadyInterAdRectan()) {
        ads_.showInterAdMC(SCENE_CHANGE);
    } else {
        return false;
    }
    return true;
}

void SceneController::interstitialFinishedCallback(ads::VideoAdResult result) {
    const bool wasSeen = result == ads::VideoAdResult::FINISHED || result == ads::VideoAdResult::CANCELED;
    // A video that was not seen is replaced by the static ad if one is ready, and the end callback
    // is then not called here. Without a replacement the callback is called, but the ad condition
    // is not reset.
    if (!wasSeen && ads_.isReadyInterAdRectan()) {
        ads_.showInterAdMC(SCENE_CHANGE);
        return;
    }
    ads_.callInterAdEndCallback();
    if (wasSeen) ads_.resetInterAdCondition();
}

void SceneController::openCurtain() {
    loading->startFadeIn([this] { ads_.unHideAllAds(); });
    changing_.cancel();
    save::DataIkouPop::showIfPending();
    onetimeThreshold_ = {};
    started_ = true;
    // Must stay last: _start may call toScene or set one-time thresholds, and the lines above
    // would cancel or clear them. started_ is already true, so the scene can find itself through
    // startedScene.
    target_->_start();
}

bool SceneController::hasLostNetwork() const {
    // The scene to which a lost network leads is exempt, as is the change towards it.
    return ads_.isRegularNetworkCheck() && !ads_.isNetworkReachable() && targetClass_ != ads_.failedSceneClass() &&
           !ads_.transitioningFailedScene();
}

void SceneController::watchNetwork() {
    if (started_ && !loading->isShown() && hasLostNetwork()) ads_.openNetworkErrorPop(main_, NETWORK_ERROR_POSITION);
}

void SceneController::_chudan() {
    if (!started_) return;
    suspended_ = target_;
    main_.runtime.guard([this] { target_->_chudan(); });
}

void SceneController::_active() {
    // Resumes just the scene that was suspended; one started since then has not been told to stop.
    // An expired pointer gives null, which cannot equal the target_ of a started scene.
    if (started_ && suspended_.lock() == target_) main_.runtime.guard([this] { target_->_active(); });
}

}  // namespace shell
