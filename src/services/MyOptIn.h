#pragma once

#include <functional>

#include "shell/SystemBaseClass.h"

namespace services {

/// The opt-in chain. It has no dialogs yet, so it completes as soon as it is called.
class MyOptIn final : public shell::SystemBaseClass {
public:
    explicit MyOptIn(std::function<void()> completionCallback)
        : SystemBaseClass("MyOptIn"), completionCallback_(std::move(completionCallback)) {}

    void call() {
        if (completed_) return;
        completed_ = true;
        completionCallback_();
    }
    bool optInCompleted() const { return completed_; }

private:
    std::function<void()> completionCallback_;
    bool completed_ = false;
};

}  // namespace services
