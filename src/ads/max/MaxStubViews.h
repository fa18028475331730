#pragma once

#include "engine/display/Clip.h"

namespace ads {

/// The dummy video: a full-screen panel whose buttons decide how the video ends. It works at frame rate 0.
class MaxStubVideoAdView final : public engine::Clip {
public:
    enum class End { CLOSED, REWARDED, FAILED };
    using CloseCallback = std::function<void(End)>;

    MaxStubVideoAdView();

    /// `onClose` is called once, at the first press of a button.
    void prepare(const std::string& title, const std::string& adUnitId, bool offersReward, CloseCallback onClose);

private:
    CloseCallback onClose_;
    std::vector<engine::Subscription> buttons_;
};

/// The dummy rectangle, and the base of the dummy banner: a name, its size and its unit.
class MaxStubAdView : public engine::Clip {
public:
    MaxStubAdView(std::string_view symbolName, const std::string& dummyName, const std::string& adUnitId,
                  double adScale);

    const double adScale;
    const int adWidth;
    const int adHeight;
};

/// The dummy banner, whose inner panel changes its layout now and then, as real banners differ in size.
class MaxStubBannerAdView final : public MaxStubAdView {
public:
    MaxStubBannerAdView(const std::string& adUnitId, double adScale, double autoRefreshInterval = 15);

    void startAutoRefresh();
    void stopAutoRefresh() { refresh_.cancel(); }
    /// In seconds.
    double getAutoRefreshInterval() const { return autoRefreshInterval_; }
    void setAutoRefreshInterval(double sec);

private:
    double autoRefreshInterval_;
    engine::Subscription refresh_;
    engine::Subscription taps_;
};

}  // namespace ads
