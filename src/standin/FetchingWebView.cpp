/*
 * Fetches a page over HTTP, keeps its address and title, and reports the outcome through the
 * signals of the base class.
 */
#include "standin/FetchingWebView.h"

#include "platform/UrlParts.h"

namespace standin {

void FetchingWebView::loadUrl(const std::string& url) {
    location_ = url;
    load_ = http_.send({.url = url, .maxReplyBytes = MAX_PAGE_BYTES}, [this](const platform::HttpResponse& response) {
        // A failed load keeps the title of the page before, though location_ already names the new
        // address.
        if (!response.error.empty()) return failed.emit();
        // The reply's own address wins, so that followLink resolves relative links against it.
        if (!response.url.empty()) location_ = response.url;
        title_ = present(response.body);
        locationChanged.emit(location_);
        completed.emit();
    });
}

void FetchingWebView::followLink(const std::string& href) {
    const std::string url = platform::resolveUrl(location_, href);
    bool cancelled = false;
    // A listener can set cancelled to keep the page from loading.
    locationChanging.emit(url, cancelled);
    if (!cancelled) loadUrl(url);
}

std::string FetchingWebView::present(const std::string& html) {
    constexpr std::string_view OPENING = "<title>";
    const auto start = html.find(OPENING);
    if (start == std::string::npos) return "";
    const std::string rest = html.substr(start + OPENING.size());
    return rest.substr(0, rest.find('<'));
}

std::unique_ptr<platform::WebView> FetchingWebViews::create() {
    auto view = std::make_unique<FetchingWebView>(http_);
    newest = view.get();
    return view;
}

}  // namespace standin
