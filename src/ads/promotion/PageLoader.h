#pragma once

#include <optional>

#include "ads/promotion/NativeWebViewPackage.h"

namespace ads {

/// Loads one of the maker's pages into a web view, shows it once it has proved to be no error page, and sends taps on
/// its links to the system's browser.
class PageLoader {
public:
    /// `onResult` is told whether the page is now shown, or has failed.
    PageLoader(shell::Main& main, const char* viewType, std::string adUrl, std::function<void(bool shown)> onResult);

    /// Shows the page in `rect`, loading it unless it is still held.
    void _start(const engine::Rect& rect);
    /// Takes the page out of sight and keeps it.
    void _stop();
    /// Makes the next start load afresh.
    void forgetPage();
    bool isStart() const { return startFlg; }

    /// Takes the page out of sight for a suspension, without stopping the loader.
    void _chudan();
    /// Loads a failed page again, and brings back one that was shown.
    void _onActive();
    void stopLoading();
    /// Releases the web view. The next start makes a new one.
    void _deleteWebView();

private:
    void createWebView();
    void load();
    void onCompleted();
    void fail();
    /// False cancels the move.
    bool mayFollow(const std::string& target) const;

    shell::Main& main_;
    const char* const viewType_;
    std::optional<NativeWebViewPackage> webView;
    const std::string adUrl;
    /// The URL of the current load, which no cache has seen.
    std::string adUrl_ram;
    std::function<void(bool)> onResult_;
    engine::Rect rect_;
    bool startFlg = false;
    bool compFlg = false;
    /// The last load failed.
    bool ngFlg = false;
    std::vector<platform::Subscription> events_;
};

/// What the screen shows, in stage units, before any cap on its height.
engine::Point visibleArea(const shell::Main& main);

}  // namespace ads
