#pragma once

#include <functional>

#include "engine/display/Clip.h"

namespace shell {

/// A curtain that closes over a scene change, stays closed and opens again. It takes itself off the display when open.
class BaseLoading : public engine::Clip {
public:
    void startFadeOut();
    /// Holds the curtain closed.
    void keepFadeOut();
    /// `callback` runs once when the curtain has fully opened.
    void startFadeIn(std::function<void()> callback);

    bool isFadingOut() const;
    bool isFinishedFadeOut() const;
    bool isFinishedFadeIn() const;
    bool isShown() const { return parent() != nullptr; }

    // What the closed curtain shows.
    void changeToLoading();
    void changeToPreInter();

protected:
    explicit BaseLoading(std::string_view symbolName);

    /// `innerMc` has the loading panel on its frame 1 and the notice of an interstitial on its frame 2.
    void setup(engine::Clip& innerMc) { inner_ = &innerMc; }

    virtual void onFadeOutStart();
    virtual void onFadeInStart(std::function<void()> callback);

private:
    void watch();

    engine::Clip* inner_ = nullptr;
    engine::Subscription watch_;
    std::function<void()> opened_;
};

}  // namespace shell
