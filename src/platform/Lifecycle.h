#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

/// The app's standing with the system. Events arrive between ticks, never inside one.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;

    Signal<> activated;       ///< Back in the foreground. Not sent at start.
    Signal<> deactivated;     ///< Sent to the background; on a desktop, minimised.
    Signal<> exiting;         ///< About to end: the last chance to save.
    Signal<> backKeyPressed;  ///< The system itself never acts on the back key.

    /// Whether the screen stays on while nobody touches it.
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Mixes the app's sound with that of other apps and obeys the silent switch, where there is one.
    virtual void useAmbientAudio() = 0;

    /// The app's version number, such as "1.0.0"; empty when it is not known.
    virtual std::string version() const = 0;

    /// Ends the app once the current event has been handled. Returns to the caller and does not send `exiting`.
    virtual void quit(int exitCode) = 0;
};

}  // namespace platform
