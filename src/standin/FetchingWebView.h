#pragma once

#include <cstddef>

#include "platform/Http.h"
#include "platform/WebView.h"

namespace standin {

/// A web view that loads its pages but shows nothing. The desktop's builds on it.
class FetchingWebView : public platform::WebView {
public:
    /// The maker's pages are some kilobytes of HTML, and their pictures and scripts are not fetched. A page over this
    /// fails to load, as a page that cannot be reached does.
    static constexpr std::size_t MAX_PAGE_BYTES = std::size_t{1} << 20;

    explicit FetchingWebView(platform::Http& http) : http_(http) {}

    void loadUrl(const std::string& url) override;
    void stop() override { load_.cancel(); }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }
    void setViewport(const platform::PixelRect& rect) override { viewport = rect; }
    void setVisible(bool shown) override { visible = shown; }

    /// Does what a tap on a link does. `href` may be relative to the page.
    void followLink(const std::string& href);

    platform::PixelRect viewport;
    bool visible = true;

protected:
    /// Shows a page, and answers its title.
    virtual std::string present(const std::string& html);

private:
    platform::Http& http_;
    platform::Subscription load_;
    std::string title_;
    std::string location_;
};

/// Makes such views, and lets a test reach the one made last.
class FetchingWebViews final : public platform::WebViews {
public:
    explicit FetchingWebViews(platform::Http& http) : http_(http) {}

    std::unique_ptr<platform::WebView> create() override;

    /// Valid for as long as its owner keeps it.
    FetchingWebView* newest = nullptr;

private:
    platform::Http& http_;
};

}  // namespace standin
