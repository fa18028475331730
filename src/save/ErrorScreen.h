#pragma once

#include <memory>

#include "engine/Subscription.h"
#include "save/ErrorDisplay.h"

namespace engine {
class Container;
}
namespace shell {
class Main;
}

namespace save {

/// Covers the app with the store's last words, stays on top and takes every tap.
/// It is drawn by code and uses no manager, since the store opens before anything else.
class ErrorScreen final : public ErrorDisplay {
public:
    explicit ErrorScreen(shell::Main& main);
    ~ErrorScreen() override;

    void show(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) override;

private:
    void addButton(const std::string& label, double y, std::function<void()> onButton);
    void coverDisplay();

    shell::Main& main_;
    std::shared_ptr<engine::Container> screen_;
    engine::Subscription buttonTap_;
    engine::Subscription restacking_;
};

}  // namespace save
