#pragma once

#include "ads/promotion/NativeWebViewPackage.h"

namespace ads {

/// Loads one of the maker's pages into a web view, shows it once it has proved to be no error page, and sends taps on
/// its links to the system's browser.
class PageLoader {
public:
    /// `onResult` is told whether the page is now shown, or has failed.
    PageLoader(shell::Main& main, std::string adUrl, std::function<void(bool shown)> onResult);

    /// Shows the page in `rect`, loading it unless it is still held.
    void _start(const engine::Rect& rect);
    /// Takes the page out of sight and keeps it.
    void _stop();
    /// Makes the next start load afresh.
    void forgetPage();
    bool isStart() const { return startFlg; }

private:
    void onCompleted();
    void fail();
    /// False cancels the move.
    bool mayFollow(const std::string& target) const;

    shell::Main& main_;
    NativeWebViewPackage webView;
    const std::string adUrl;
    /// The URL of the current load, which no cache has seen.
    std::string adUrl_ram;
    std::function<void(bool)> onResult_;
    engine::Rect rect_;
    bool startFlg = false;
    bool compFlg = false;
    std::vector<platform::Subscription> events_;
};

/// What the screen shows, in stage units, before any cap on its height.
engine::Point visibleArea(const shell::Main& main);

}  // namespace ads
