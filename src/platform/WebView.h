#pragma once

#include <memory>
#include <string>

#include "platform/Screen.h"
#include "platform/Signal.h"

namespace platform {

/// A web page shown over the app. It draws and takes taps only inside its viewport. Its events arrive between ticks,
/// never inside a call.
class WebView {
public:
    virtual ~WebView() = default;

    /// Throws `std::runtime_error` when the load cannot even start.
    virtual void loadUrl(const std::string& url) = 0;
    virtual void stop() = 0;
    /// Empty while no page is shown.
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
    /// In the pixels of the app's window; on a desktop, in stage units.
    virtual void setViewport(const PixelRect& viewport) = 0;
    virtual void setVisible(bool visible) = 0;

    Signal<> completed;
    Signal<> failed;
    /// The view has moved to this URL.
    Signal<const std::string&> locationChanged;
    /// The page is about to move to this URL, unless a listener sets the flag to cancel that.
    Signal<const std::string&, bool&> locationChanging;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// A new view, visible, with an empty viewport.
    virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace platform
