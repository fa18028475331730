/*
 * Takes a page from loading to showing and reports the outcome through onResult_. _start() loads
 * or reuses the page, the web view's events lead to onCompleted() or fail(), and mayFollow() rules
 * on each change of location. Three flags carry the state: startFlg for a page that is wanted,
 * compFlg for one that is loaded, ngFlg for a failed load.
 */
#include "ads/promotion/PageLoader.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Settings.h"
#include "platform/UrlParts.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/MainShori.h"
#include "tarnkit/utility/Random.h"

namespace ads {

namespace {

constexpr int XRAM_MAX = 1000;

bool isErrorPage(const std::string& title) {
    const auto holds = [&](const char* word) {
        // A word at the very start does not count: "Notes" passes, while "404 Not Found" is caught
        // by its "Not".
        const auto at = title.find(word);
        return at != std::string::npos && at > 0;
    };
    return title.empty() || holds("404") || holds("Not") || holds("ページが");
}

}  // namespace

engine::Point visibleArea(const shell::Main& main) {
    return {main.mainShori->originalDisplayWidth, main.mainShori->originalDisplayHeight};
}

PageLoader::PageLoader(shell::Main& main, const char* viewType, std::string url, std::function<void(bool)> onResult)
    : main_(main), viewType_(viewType), adUrl(std::move(url)), onResult_(std::move(onResult)) {}

void PageLoader::createWebView() {
    webView.emplace(main_).setType(viewType_);
    platform::WebView& view = webView->view();
    events_.push_back(view.completed.connect([this] { onCompleted(); }));
    events_.push_back(view.failed.connect([this] { fail(); }));
    events_.push_back(view.locationChanging.connect(
        [this](const std::string& target, bool& cancel) { cancel = !mayFollow(target); }));
}

void PageLoader::_deleteWebView() {
    if (!webView) return;
    forgetPage();
    // The listeners go before the view is disposed of, so its end cannot call back into the
    // loader.
    events_.clear();
    webView->dispose();
    webView.reset();
}

void PageLoader::_start(const engine::Rect& rect) {
    if (!webView) createWebView();
    rect_ = rect;
    // Must be set before onCompleted(), which otherwise returns without showing or reporting. A
    // held page is reported inside this call.
    startFlg = true;
    compFlg ? onCompleted() : load();
}

void PageLoader::load() {
    // The number is joined with "&", so adUrl must already have a query.
    adUrl_ram = fmt::format("{}&xram={}", adUrl, tarnkit::Random::range(1, XRAM_MAX));
    try {
        webView->loadURL(adUrl_ram);
    } catch (const std::runtime_error&) {
        fail();
    }
}

void PageLoader::_stop() {
    startFlg = false;
    _chudan();
}

void PageLoader::_chudan() {
    // startFlg is left alone, so _onActive() can bring the page back.
    if (webView) webView->park();
}

void PageLoader::_onActive() {
    if (ngFlg) return load();
    if (startFlg && compFlg) webView->setViewPort(rect_);
}

void PageLoader::stopLoading() {
    if (webView) webView->stop();
}

void PageLoader::forgetPage() {
    compFlg = ngFlg = false;
    stopLoading();
}

void PageLoader::onCompleted() {
    if (isErrorPage(webView->title())) return fail();
    compFlg = true;
    ngFlg = false;
    // A page that finishes after _stop() is kept but neither shown nor reported.
    if (!startFlg) return;
    webView->setViewPort(rect_);
    onResult_(true);
}

// Unlike onCompleted(), this reports even when no start is pending.
void PageLoader::fail() {
    compFlg = false;
    ngFlg = true;
    webView->park();
    onResult_(false);
}

bool PageLoader::mayFollow(const std::string& target) const {
    const platform::Settings& settings = main_.platform.settings;
    const std::string scheme = platform::schemeOf(target);
    if (scheme != "http" && scheme != "https" && std::ranges::count(settings.storeSchemes, scheme) == 0) return false;
    if (!settings.adClickHost.empty() &&
        platform::hostOf(target) == platform::hostOf("https://" + settings.adClickHost))
        return true;

    // Moves made while the page still loads, such as redirects, are allowed. Once it is complete,
    // another target opens in the system's browser and the move is cancelled; both forms of the
    // page's own URL may still load.
    const bool isLinkOnOurPage = compFlg && webView->location() == adUrl_ram && target != adUrl_ram && target != adUrl;
    if (isLinkOnOurPage) server::SysUtil::openUrl(target);
    return !isLinkOnOurPage;
}

}  // namespace ads
