#pragma once

#include <map>

#include "ads/VideoAdResult.h"
#include "engine/Subscription.h"
#include "shell/SceneClass.h"
#include "shell/SettleCheck.h"

namespace shell {

class BaseLoading;
class Main;
class SceneChangeAds;

/// Changes scenes behind the curtain: closes it, swaps the scenes, waits until frames are smooth again, shows an
/// interstitial if one is due, then opens the curtain and starts the new scene. It also tells the player when the
/// ad facade finds the network gone.
class SceneController {
public:
    using InterAdCheck = std::function<bool(std::optional<SceneId> maeScene, SceneId tugiScene)>;

    SceneController(Main& main, SceneChangeAds& adManager, InterAdCheck interAdCheckCallback);
    ~SceneController();

    /// The share of the frame rate, in per cent, that must be reached over the window before a scene starts.
    void set_fps_ok_per(int _per = 80) { threshold_.share = _per / 100.0; }
    void set_fps_ok_sec(double _sec = 0.5) { threshold_.seconds = _sec; }
    /// The same for the next change only.
    void onetime_set_fps_ok_per(int _per = 80) { onetimeThreshold_.share = _per / 100.0; }
    void onetime_set_fps_ok_sec(double _sec = 0.5) { onetimeThreshold_.seconds = _sec; }

    /// Replaces an earlier registration of `id`. Changing to an id without a factory throws once the curtain is closed.
    void registScence(SceneId id, SceneFactory factory);

    /// Starts a change, at any time. The present scene's `_remove` runs inside this call; the scene itself lives on
    /// until the curtain has closed.
    void toScene(SceneId _targetClass);
    /// The running scene; nothing during a change.
    std::optional<SceneId> getStartClass() const;
    /// The running scene's object; null during a change.
    Scene* startedScene() const;

    void interstitialFinishedCallback(ads::VideoAdResult result);

    /// Pass suspension and resumption on to the running scene.
    void _chudan();
    void _active();

    const std::shared_ptr<BaseLoading> loading;

private:
    bool isInterstitialReady() const;
    SettleCheck::Threshold thresholdInUse() const;

    void closeCurtain();
    void onFrame();
    void swapScenes();
    void deletePreviousScene();
    void buildTargetScene();
    bool waitsForInterstitial();
    bool requestInterstitial();
    void openCurtain();
    bool hasLostNetwork() const;
    void watchNetwork();

    Main& main_;
    SceneChangeAds& ads_;
    InterAdCheck interAdCheckCallback_;
    std::map<SceneId, SceneFactory> factories_;

    std::optional<SceneId> targetClass_;
    std::optional<SceneId> previousClass_;
    std::shared_ptr<Scene> target_;
    std::shared_ptr<Scene> previous_;
    std::weak_ptr<Scene> suspended_;
    bool started_ = false;
    bool hasBuiltScene_ = false;

    SettleCheck::Threshold threshold_{0.8, 0.5};
    SettleCheck::Threshold onetimeThreshold_;
    SettleCheck settle_;

    /// True until the interstitial of this change has been asked for.
    bool wantsInterstitial_ = false;
    /// How long the notice has stood since the frames settled; nothing before that.
    std::optional<int> noticeFrames_;

    engine::Subscription changing_;
    engine::Subscription watchingNetwork_;
};

}  // namespace shell
