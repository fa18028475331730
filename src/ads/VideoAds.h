#pragma once

#include <optional>

#include "ads/VideoAdResult.h"
#include "engine/Subscription.h"
#include "shell/SystemBaseClass.h"

namespace ads {

class AppLovinMax;
class DefaultVideoLoading;

/// The facade's requests for videos. One is served at a time, each is answered exactly once, and the app is suspended
/// while its video plays.
class VideoAds final : public shell::SystemBaseClass {
public:
    VideoAds(AppLovinMax& driver, const std::string& lang);

    /// A rewarded video that is not loaded is waited for, behind a pop-up. `onStart` runs just before a video plays.
    void request(VideoKind kind, std::string eventName, VideoAdCallback callback,
                 const std::function<void()>& onStart = {});
    /// Ends such a wait as the player's cancel would.
    void cancelWait();
    /// A wait that is under way goes on behind the new pop-up.
    void setVideoLoading(std::shared_ptr<DefaultVideoLoading> videoLoading);

    /// A video has ended: resumes the app, counts the video and answers the request.
    void finished(VideoKind kind, VideoAdResult result);

    int viewsCount(VideoKind kind) const;
    void resetViewsCount(VideoKind kind);
    std::int64_t secondsSinceLast(VideoKind kind) const;

    /// Every video counts as watched at once.
    bool skipMode = false;
    /// Every video fails.
    bool failureMode = false;

private:
    struct Request {
        std::string eventName;
        VideoAdCallback callback;
    };

    void startWaiting();
    void waitFrame();
    void stopWaiting();
    void answer(VideoAdResult result);

    AppLovinMax& driver_;
    std::shared_ptr<DefaultVideoLoading> videoLoadingPop;
    std::optional<Request> pending_;
    engine::Subscription waiting_;
    engine::Subscription loadingTimeoutTimer;
    /// In Unix milliseconds.
    std::int64_t lastInterVideoAdTime;
    std::int64_t lastRewardedVideoAdTime;
};

}  // namespace ads
