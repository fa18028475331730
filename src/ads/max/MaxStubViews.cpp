/*
 * Builds the dummy ad views and turns pointer events on them into results. The video view holds
 * one close callback, set by prepare() and used up by the first button pressed. The banner changes
 * layout by moving between its frames, either on a timer or by a tap, and a tap also ends the
 * timer.
 */
#include "ads/max/MaxStubViews.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/display/TextField.h"
#include "tarnkit/utility/Random.h"

namespace ads {

namespace {

/// The scale at which the banner and the rectangle are drawn in the art.
constexpr double ART_SCALE = 2;
/// The banner's layouts are its frames.
constexpr int FIRST_LAYOUT = 2;

using End = MaxStubVideoAdView::End;
constexpr std::pair<const char*, End> VIDEO_BUTTONS[]{{"cross", End::CLOSED},
                                                      {"closeBtn", End::CLOSED},
                                                      {"rewardBtn", End::REWARDED},
                                                      {"cancelBtn", End::CLOSED},
                                                      {"failBtn", End::FAILED}};

}  // namespace

MaxStubVideoAdView::MaxStubVideoAdView() : Clip("Max_VIDEO_AD") {
    for (const auto& [button, end] : VIDEO_BUTTONS) {
        buttons_.push_back(clip(button).onPointer([this, end = end](const engine::PointerEvent& event) {
            if (event.type != engine::PointerType::PRESS) return;
            // The callback is taken out before it runs, so a second press finds none, and a
            // prepare() made from inside it is not wiped.
            if (const CloseCallback onClose = std::exchange(onClose_, nullptr)) onClose(end);
        }));
    }
}

// A rewarded video swaps the plain close button for a reward and a cancel button; cross and
// failBtn are left as they are.
void MaxStubVideoAdView::prepare(const std::string& title, const std::string& adUnitId, bool offersReward,
                                 CloseCallback onClose) {
    textField("title").setText(title + " (VideoAd)");
    textField("unit").setText("AdUnitId: " + adUnitId);
    clip("closeBtn").setVisible(!offersReward);
    clip("rewardBtn").setVisible(offersReward);
    clip("cancelBtn").setVisible(offersReward);
    onClose_ = std::move(onClose);
}

MaxStubAdView::MaxStubAdView(std::string_view symbolName, const std::string& dummyName, const std::string& adUnitId,
                             double scale)
    : Clip(symbolName),
      adScale(scale),
      adWidth(static_cast<int>(clip("area").width() * scale / ART_SCALE)),
      adHeight(static_cast<int>(clip("area").height() * scale / ART_SCALE)) {
    // The sizes above were measured before this scaling and include it themselves: an area 640
    // wide at scale 1 gives adWidth 320.
    setScale(scale / ART_SCALE);
    textField("panel.title").setText(fmt::format("{} ({}x{})", dummyName, adWidth, adHeight));
    textField("panel.unit").setText("AdUnitId: " + adUnitId);
}

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& adUnitId, double scale, double autoRefreshInterval)
    : MaxStubAdView("Max_320x50", "ダミーバナー広告", adUnitId, scale), autoRefreshInterval_(autoRefreshInterval) {
    gotoAndStop(FIRST_LAYOUT);
    taps_ = clip("panel").onPointer([this](const engine::PointerEvent& event) {
        if (event.type != engine::PointerType::RELEASE) return;
        stopAutoRefresh();
        // Steps to the next frame and wraps: with 4 frames, 2 goes to 3 and 4 goes to 1.
        gotoAndStop(currentFrame() % totalFrames() + 1);
    });
}

void MaxStubBannerAdView::startAutoRefresh() {
    // A second start keeps the running timer and its phase.
    if (refresh_.isActive()) return;
    refresh_ = engine::Runtime::current().setInterval(
        autoRefreshInterval_ * 1000, [this] { gotoAndStop(tarnkit::Random::range(1, totalFrames())); });
}

// A running timer starts over with the new interval; a stopped one stays stopped.
void MaxStubBannerAdView::setAutoRefreshInterval(double sec) {
    autoRefreshInterval_ = sec;
    if (!refresh_.isActive()) return;
    stopAutoRefresh();
    startAutoRefresh();
}

}  // namespace ads
