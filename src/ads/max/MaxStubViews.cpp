#include "ads/max/MaxStubViews.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/display/TextField.h"
#include "tarnkit/utility/Random.h"

namespace ads {

namespace {

constexpr int AUTO_REFRESH_MS = 15'000;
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
            if (const CloseCallback onClose = std::exchange(onClose_, nullptr)) onClose(end);
        }));
    }
}

void MaxStubVideoAdView::prepare(const std::string& title, const std::string& adUnitId, bool offersReward,
                                 CloseCallback onClose) {
    textField("title").setText(title + " (VideoAd)");
    textField("unit").setText("AdUnitId: " + adUnitId);
    clip("closeBtn").setVisible(!offersReward);
    clip("rewardBtn").setVisible(offersReward);
    clip("cancelBtn").setVisible(offersReward);
    onClose_ = std::move(onClose);
}

MaxStubAdView::MaxStubAdView(std::string_view symbolName, const std::string& dummyName, const std::string& adUnitId)
    : Clip(symbolName) {
    const engine::Rect area = clip("area").localBounds();
    textField("panel.title").setText(fmt::format("{} ({}x{})", dummyName, area.width, area.height));
    textField("panel.unit").setText("AdUnitId: " + adUnitId);
}

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& adUnitId)
    : MaxStubAdView("Max_320x50", "ダミーバナー広告", adUnitId) {
    gotoAndStop(FIRST_LAYOUT);
    taps_ = clip("panel").onPointer([this](const engine::PointerEvent& event) {
        if (event.type != engine::PointerType::RELEASE) return;
        stopAutoRefresh();
        gotoAndStop(currentFrame() % totalFrames() + 1);
    });
}

void MaxStubBannerAdView::startAutoRefresh() {
    if (refresh_.isActive()) return;
    refresh_ = engine::Runtime::current().setInterval(
        AUTO_REFRESH_MS, [this] { gotoAndStop(tarnkit::Random::range(1, totalFrames())); });
}

}  // namespace ads
