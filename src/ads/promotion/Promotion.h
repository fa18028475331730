#pragma once

#include "ads/promotion/PageLoader.h"
#include "engine/display/Clip.h"

namespace engine {
class BitmapData;
}

namespace ads {

/// A screen around one of the maker's pages.
class Promotion : public engine::Clip {
public:
    /// What has come of the page. `STAT_CONNECTING` is reserved: a page that is loading has no result yet.
    enum Stat { STAT_NOT_COMMUNICATING = 0, STAT_CONNECTING = 1, STAT_SUCCESS = 2, STAT_FAILURE = 9 };

    virtual void _start() = 0;
    /// Closes it, as its close button does.
    virtual void call_stop();
    /// Closes it without a word to its callbacks, and for good.
    void _remove();
    /// Take the page out of sight for a suspension, and bring it back.
    virtual void _chudan() { loader._chudan(); }
    void _onActive() { loader._onActive(); }
    void _deleteWebView() { loader._deleteWebView(); }

    bool isStart() const { return loader.isStart(); }
    Stat stat() const { return stat_; }
    void setCompleteCallback(std::function<void()> callback) { completeCallback_ = std::move(callback); }
    void setFailedCallback(std::function<void()> callback) { failedCallback_ = std::move(callback); }
    void setStopCallback(std::function<void()> callback) { stopCallback_ = std::move(callback); }

protected:
    Promotion(shell::Main& main, std::string_view symbolName, std::string_view closeButton, const char* viewType,
              std::string url);

    virtual void onPageResult(bool shown) = 0;
    /// Puts the screen on top, with its waiting animation.
    void appear();

    shell::Main& main;
    PageLoader loader;
    Clip& anim_loading = clip("anim_loading");

private:
    void report(bool shown);

    Stat stat_ = STAT_NOT_COMMUNICATING;
    std::function<void()> completeCallback_;
    std::function<void()> failedCallback_;
    std::function<void()> stopCallback_;
    engine::Subscription closeButton_;
};

/// The full-screen promotion: a framed page that is loaded afresh each time, and given three seconds to come.
class Zengamen final : public Promotion {
public:
    Zengamen(shell::Main& main, const std::string& lang);

    void set_alpha(double alpha) { clip("mc_haikei").setAlpha(alpha); }
    /// Once a page has failed, the screen opens to nothing.
    void _start() override;
    void call_stop() override;
    void _chudan() override;

private:
    void onPageResult(bool shown) override;

    engine::Subscription timer;
};

/// The wall of the maker's apps: a page as large as the screen allows, which stays loaded between openings.
class Appjisha final : public Promotion {
public:
    using Picture = std::shared_ptr<const engine::BitmapData>;
    struct Pictures {
        Picture haikei, closeButton, title;
    };

    Appjisha(shell::Main& main, const Pictures& pictures);

    void _start() override;

private:
    void onPageResult(bool shown) override { anim_loading.setVisible(!shown); }
};

}  // namespace ads
