#pragma once

#include "engine/Geometry.h"
#include "platform/WebView.h"

namespace shell {
class Main;
}

namespace ads {

/// A web view that is placed in stage units. It starts out of sight.
class NativeWebViewPackage {
public:
    /// A view of the first type gives way to every full-screen ad.
    static constexpr const char* TYPE_AD = "ad";
    static constexpr const char* TYPE_ZENGAMEN = "zengamen";
    static constexpr const char* TYPE_WALL = "wall";
    static constexpr const char* TYPE_ADHOUCHI = "ad_houchi";

    explicit NativeWebViewPackage(shell::Main& main);

    void setType(std::string type) { view_type = std::move(type); }
    /// A rectangle that starts above the stage parks the view, and is passed on unconverted.
    void setViewPort(engine::Rect rect);
    void park();

    /// Throws `std::runtime_error` when the load cannot start.
    void loadURL(const std::string& url) { webview->loadUrl(url); }
    void stop() { webview->stop(); }
    std::string title() const { return webview->title(); }
    std::string location() const { return webview->location(); }
    /// For listening to its events.
    platform::WebView& view() const { return *webview; }
    /// Releases the view. The package must not be used afterwards.
    void dispose();

private:
    bool isUnderAnAd() const;
    platform::PixelRect toPixels(const engine::Rect& rect) const;

    shell::Main& main_;
    std::unique_ptr<platform::WebView> webview;
    std::string view_type = TYPE_AD;
};

}  // namespace ads
