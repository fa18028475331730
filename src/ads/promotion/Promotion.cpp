/*
 * Runs two promotion screens on top of a shared base, which ties a clip, its close button and a
 * PageLoader together. The loader's result reaches report(), which stores the status, lets the
 * screen react and then calls the matching callback. Zengamen gives its page a time limit and
 * forgets it on closing, so it loads afresh the next time. Appjisha spreads its controls over the
 * visible area and can show a page that the loader still holds.
 */
#include "ads/promotion/Promotion.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Bitmap.h"
#include "platform/Form.h"
#include "server/Url.h"
#include "shell/Main.h"
#include "shell/MainShori.h"

namespace ads {

namespace {

using shell::Main;

constexpr int PROMOTION_TIMEOUT_MS = 3000;
constexpr double WALL_HEIGHT_MAX = 1280;
/// What the wall's title and margins take from the screen.
constexpr engine::Point WALL_TRIM{20, 120};
/// The version of a runtime that this app does not have.
constexpr const char* AIR_VERSION = "0";

// Cuts off the fraction: 1135.9 becomes "1135".
std::string whole(double number) {
    return std::to_string(static_cast<int>(number));
}

// Caps the height alone: a screen showing 1400 units counts as 1280, and wallUrl() then asks for a
// page 1280 - 120 = 1160 high.
engine::Point wallArea(const Main& main) {
    const engine::Point area = visibleArea(main);
    return {area.x, std::min(area.y, WALL_HEIGHT_MAX)};
}

std::string promotionUrl(const Main& main) {
    const engine::Point area = visibleArea(main);
    return server::apiUrl("/app_cm/300x250_disp_ver2.php?" + platform::encodeForm({{"app_id", whole(Main::appID)},
                                                                                   {"d_h", whole(area.y)},
                                                                                   {"d_w", whole(area.x)},
                                                                                   {"v_no", main.mainShori->vNo},
                                                                                   {"airVer", AIR_VERSION},
                                                                                   {"platform", "native"}}));
}

std::string wallUrl(const Main& main) {
    return server::apiUrl("/prof/index_ver3.php?" +
                          platform::encodeForm({{"app_id", whole(Main::appID)},
                                                {"v_no", main.mainShori->vNo},
                                                {"width", "620"},
                                                {"height", whole(wallArea(main).y - WALL_TRIM.y)},
                                                {"airVer", AIR_VERSION},
                                                {"platform", "native"}}));
}

}  // namespace

Promotion::Promotion(Main& app, std::string_view symbolName, std::string_view closeButton, const char* viewType,
                     std::string url)
    : Clip(symbolName), main(app), loader(app, viewType, std::move(url), [this](bool shown) { report(shown); }) {
    closeButton_ = clip(closeButton).onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::PRESS) call_stop();
    });
}

void Promotion::appear() {
    anim_loading.show();
    main.addChild(*this);
}

void Promotion::call_stop() {
    removeFromParent();
    loader._stop();
    if (stopCallback_) stopCallback_();
}

void Promotion::_remove() {
    closeButton_.cancel();
    // The callbacks are dropped first, so the call_stop() below tells nobody.
    completeCallback_ = failedCallback_ = stopCallback_ = nullptr;
    call_stop();
}

void Promotion::report(bool shown) {
    stat_ = shown ? STAT_SUCCESS : STAT_FAILURE;
    onPageResult(shown);
    // The callback is copied before the call, so it may replace or clear the stored one while it
    // runs.
    if (const auto callback = shown ? completeCallback_ : failedCallback_) callback();
}

Zengamen::Zengamen(Main& app, const std::string& lang)
    : Promotion(app, "Zengamen", "mc_adFrame.button_close", NativeWebViewPackage::TYPE_ZENGAMEN, promotionUrl(app)) {
    // Frame 1 is for Japanese, frame 2 for any other language.
    clip("mc_adFrame").gotoAndStop(lang == "ja" ? 1 : 2);
}

void Zengamen::_start() {
    // After a failure the screen does not open again, as the status stays until another result
    // arrives.
    if (stat() == STAT_FAILURE) return;
    clip("mc_adFrame").hide();
    appear();
    // The timer must exist before the loader starts. A load that fails at once reports from inside
    // loader._start(), and onPageResult() has to find the timer to cancel it; the other way round,
    // it would still fire call_stop() three seconds later.
    timer = main.runtime.setTimeout(PROMOTION_TIMEOUT_MS, [this] { call_stop(); });
    loader._start(clip("mc_adDummy").boundsInParent());
}

void Zengamen::call_stop() {
    timer.cancel();
    // Without this the loader would keep the page and show the same one at the next start.
    loader.forgetPage();
    Promotion::call_stop();
}

void Zengamen::_chudan() {
    loader.stopLoading();
    Promotion::_chudan();
}

void Zengamen::onPageResult(bool shown) {
    timer.cancel();
    clip("mc_adFrame").setVisible(shown);
    anim_loading.hide();
    if (shown) return;
    // A failure closes the screen without call_stop(), so the failure callback runs and the stop
    // callback does not. Forgetting the page also clears the loader's failure flag, which keeps
    // _onActive() from loading it again.
    removeFromParent();
    loader.forgetPage();
    loader._stop();
}

Appjisha::Appjisha(Main& app, const Pictures& pictures)
    : Promotion(app, "Appjisha", "button_close", NativeWebViewPackage::TYPE_WALL, wallUrl(app)) {
    const auto background = clip("mc_haikei").emplaceChild<engine::Bitmap>(pictures.haikei);
    background->setPosition({-background->width() / 2, -background->height() / 2});
    clip("button_close").emplaceChild<engine::Bitmap>(pictures.closeButton);
    clip("mc_moji").emplaceChild<engine::Bitmap>(pictures.title);

    // The controls keep their distance from the corners of whatever the screen shows.
    const engine::Point area = wallArea(app);
    // How far the visible area reaches beyond the stage on each side: 700 units over a stage of
    // 640 give 30. The close button moves right and up by the margins, the title and the page left
    // and up.
    const engine::Point margin{(area.x - Main::stageWidth) / 2, (area.y - Main::stageHeight) / 2};
    clip("button_close").setPosition(clip("button_close").position() + engine::Point{margin.x, -margin.y});
    clip("mc_moji").setPosition(clip("mc_moji").position() - margin);
    Clip& page = clip("mc_in");
    page.setPosition(page.position() - margin);
    page.setWidth(area.x - WALL_TRIM.x);
    page.setHeight(area.y - WALL_TRIM.y);
    // Read after the page has been moved and resized, so the loading sign sits at its final
    // middle.
    anim_loading.setY(page.boundsInParent().centre().y);
}

void Appjisha::_start() {
    appear();
    // The rectangle is in this clip's units, with the size set in the constructor.
    loader._start(clip("mc_in").boundsInParent());
}

}  // namespace ads
