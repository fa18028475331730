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
    virtual void _start() = 0;
    /// Closes it, as its close button does.
    virtual void call_stop();
    bool isStart() const { return loader.isStart(); }
    void setStopCallback(std::function<void()> callback) { stopCallback_ = std::move(callback); }

protected:
    Promotion(shell::Main& main, std::string_view symbolName, std::string_view closeButton, std::string url);

    virtual void onPageResult(bool shown) = 0;
    /// Puts the screen on top, with its waiting animation.
    void appear();

    shell::Main& main;
    PageLoader loader;
    Clip& anim_loading = clip("anim_loading");

private:
    std::function<void()> stopCallback_;
    engine::Subscription closeButton_;
};

/// The full-screen promotion: a framed page that is loaded afresh each time, and given three seconds to come.
class Zengamen final : public Promotion {
public:
    Zengamen(shell::Main& main, const std::string& lang);

    void set_alpha(double alpha) { clip("mc_haikei").setAlpha(alpha); }
    void _start() override;
    void call_stop() override;

private:
    void onPageResult(bool shown) override;

    /// Once a page has failed, the screen opens to nothing.
    bool hasFailed_ = false;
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
