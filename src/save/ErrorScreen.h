#pragma once

#include <memory>

#include "engine/Subscription.h"
#include "save/ErrorDisplay.h"

namespace engine {
class Clip;
class Container;
}  // namespace engine
namespace shell {
class Main;
}

namespace save {

/// Covers the app with the store's last words, stays on top and takes every tap.
/// The screen is drawn by code and needs no manager, since the store opens before anything else; ads that are already
/// up, it closes.
/// Its passing lines, such as the notice that a write failed, are the art's symbol "UnsavedNotice". They stand on top
/// of the app too, until they have faded, and give way to the screen.
class ErrorScreen final : public ErrorDisplay {
public:
    explicit ErrorScreen(shell::Main& main);
    ~ErrorScreen() override;

    void show(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) override;
    void notify(const std::string& line) override;

private:
    void addButton(const std::string& label, double y, std::function<void()> onButton);
    void coverDisplay();

    shell::Main& main_;
    std::shared_ptr<engine::Container> screen_;
    engine::Subscription buttonTap_;
    engine::Subscription restacking_;
    /// Made at the first line.
    std::shared_ptr<engine::Clip> notice_;
    engine::Subscription noticeRestacking_;
};

}  // namespace save
