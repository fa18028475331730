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
    explicit NativeWebViewPackage(shell::Main& main);

    platform::WebView& view() const { return *webview; }
    void setViewPort(const engine::Rect& rect);
    void park();

private:
    platform::PixelRect toPixels(const engine::Rect& rect) const;

    shell::Main& main_;
    std::unique_ptr<platform::WebView> webview;
};

}  // namespace ads
