#pragma once

#include <optional>

#include "platform/Lifecycle.h"

namespace platform {

/// The life cycle of a desktop program. The frame loop reports what happens to the window.
class DesktopLifecycle final : public Lifecycle {
public:
    /// Sends `deactivated` or `activated` when the state changes.
    void setMinimised(bool minimised);
    bool isMinimised() const { return minimised_; }

    /// Sends `exiting`, once, and quits whether or not a listener did.
    void close();
    /// Set once the app is to end.
    std::optional<int> exitCode() const { return exitCode_; }

    void setKeepAwake(bool keepAwake) override;
    void useAmbientAudio() override {}  // A desktop always mixes its programs' sounds.
    std::string version() const override;
    void quit(int exitCode) override { exitCode_ = exitCode; }

private:
    bool minimised_ = false;
    std::optional<int> exitCode_;
};

}  // namespace platform
