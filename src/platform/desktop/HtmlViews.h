#pragma once

#include "engine/Geometry.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/WebView.h"

namespace platform {

/// The desktop's web views: pages laid out by `HtmlPage`, on top of the running runtime's stage. A drag scrolls them.
class HtmlViews final : public WebViews {
public:
    HtmlViews(Http& http, DeviceKind device, const Screen& screen);

    std::unique_ptr<WebView> create() override;

private:
    Http& http_;
    engine::Matrix pixelsToStage_;
};

}  // namespace platform
