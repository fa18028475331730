#pragma once

#include <optional>
#include <string>

#include "ads/VideoAdResult.h"
#include "engine/Geometry.h"
#include "shell/SceneId.h"

namespace engine {
class Container;
}

namespace shell {

/// The part of the ad facade that a scene change works with.
class SceneChangeAds {
public:
    virtual ~SceneChangeAds() = default;

    virtual bool isSinsaMode() const = 0;
    virtual bool isNoAdMode() const = 0;

    virtual void addSceneChangeCnt() = 0;
    virtual void resetInterAdCondition() = 0;
    virtual void closeAllAdsAndJisha() = 0;
    virtual void unHideAllAds() = 0;

    // The video interstitial.
    virtual bool isReadyInterstitial() const = 0;
    virtual bool isPlayingInterstitial() const = 0;
    virtual void playInterstitial(const std::string& eventName, ads::VideoAdCallback videoFinishedCallback,
                                  const std::string& interAdType) = 0;
    virtual void callInterAdEndCallback() = 0;

    // The static interstitial.
    virtual bool isReadyInterAdRectan() const = 0;
    virtual bool isShownInterAdMC() const = 0;
    virtual bool showInterAdMC(const std::string& interAdType) = 0;
    virtual void keepTopInterAdMC() = 0;

    // The network check.
    virtual bool isRegularNetworkCheck() const = 0;
    virtual bool isNetworkReachable() const = 0;
    /// The scene to which a lost network leads, and whether the change to it is being asked for.
    virtual std::optional<SceneId> failedSceneClass() const = 0;
    virtual bool transitioningFailedScene() const = 0;
    /// Raises the pop-up if it is open already.
    virtual void openNetworkErrorPop(engine::Container& mc_scene, engine::Point position) = 0;
    virtual bool isOpenNetworkErrorPop() const = 0;
};

}  // namespace shell
