#pragma once

#include <optional>

#include "platform/Lifecycle.h"

namespace standin {

/// Records what the app asks of the system. A test plays the system by emitting the signals.
class ScriptedLifecycle final : public platform::Lifecycle {
public:
    void setKeepAwake(bool on) override { keepAwake = on; }
    void useAmbientAudio() override { ambientAudio = true; }
    std::string version() const override { return versionNumber; }
    void quit(int code) override { exitCode = code; }

    std::string versionNumber = "1.0.0";
    bool keepAwake = false;
    bool ambientAudio = false;
    std::optional<int> exitCode;
};

}  // namespace standin
