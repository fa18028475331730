/*
 * Places a web view by converting stage units to screen pixels, and keeps it out of sight when it
 * is parked or has to give way to a full-screen ad. Whether an ad is up is checked only inside
 * setViewPort(), so a view already placed reacts to one at the next call.
 */
#include "ads/promotion/NativeWebViewPackage.h"

#include <cmath>

#include "ads/AdManager.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Device.h"

namespace ads {

namespace {

using shell::Main;
using tarnkit::Device::isAndroid;

constexpr engine::Rect OUT_OF_SIGHT{-2000, -2000, 600, 500};
/// On very tall screens that are coarser than this, a page sits one unit too high.
constexpr int FINE_SCREEN_DPI = 400;

platform::PixelRect rounded(const engine::Rect& rect) {
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

}  // namespace

NativeWebViewPackage::NativeWebViewPackage(Main& main) : main_(main), webview(main.platform.webViews.create()) {
    park();
}

void NativeWebViewPackage::park() {
    setViewPort(OUT_OF_SIGHT);
}

void NativeWebViewPackage::setViewPort(engine::Rect rect) {
    const bool isParked = rect.y < 0;
    // Giving way differs by platform: Android hides the view and leaves its viewport alone, while
    // elsewhere the view is moved far above the stage.
    const bool givesWay = view_type == TYPE_AD && isUnderAnAd();
    if (isAndroid()) webview->setVisible(!isParked && !givesWay);
    if (isParked) return webview->setViewport(rounded(rect));
    if (givesWay && isAndroid()) return;
    if (givesWay) rect.y = OUT_OF_SIGHT.y;
    webview->setViewport(toPixels(rect));
}

void NativeWebViewPackage::dispose() {
    webview->setVisible(false);
    webview.reset();
}

// The ad manager may be null, which counts as no ad.
bool NativeWebViewPackage::isUnderAnAd() const {
    const auto& ads = main_.adManager;
    return ads && (ads->isShownInterAdMC() || ads->isShownJishaWall() || ads->isShownJishaZengamen());
}

platform::PixelRect NativeWebViewPackage::toPixels(const engine::Rect& rect) const {
    const shell::MainShori& display = *main_.mainShori;
    const double resX = display.screenResolutionX;
    const double resY = display.screenResolutionY;
    const bool isWide = main_.displayWidth != Main::stageWidth;
    // Pixels per stage unit, taken from the height when the display is wider than the stage. A
    // display 640 units wide on 1280 pixels gives 2, so x 10 becomes 20 before the margins are
    // added.
    const double k = isWide ? resY / main_.displayHeight : resX / main_.displayWidth;

    engine::Point corner{rect.x * k, rect.y * k};
    if (isAndroid() && isWide) {
        // Half of what the scaled stage leaves free: 1600 pixels less 640 * 2 leaves 320, so the
        // corner moves by 160.
        corner.x += (display.STAGE_WIDTH - Main::stageWidth * k) / 2;
    } else if (isAndroid()) {
        corner.y += (display.STAGE_HEIGHT - Main::stageHeight * k) / 2;
    } else {
        const bool sitsHigh = !isWide && resY / resX > 2 && main_.platform.screen.dpi < FINE_SCREEN_DPI;
        corner.x += std::round((main_.displayWidth - Main::stageWidth) / 2.0 * k);
        corner.y += (resY - main_.displayHeight * k) / 2 +
                    std::round((main_.displayHeight - Main::stageHeight) / 2.0 * k + (sitsHigh ? k : 0));
    }
    return rounded({corner.x, corner.y, rect.width * k, rect.height * k});
}

}  // namespace ads
