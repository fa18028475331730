/*
 * Holds the minimised state and the exit code, and signals their changes to listeners; once an
 * exit code is set, neither changes of the window nor a further close signals anything.
 */
#include "platform/desktop/DesktopLifecycle.h"

#include <cstdlib>

#include <SDL.h>

namespace platform {

void DesktopLifecycle::setMinimised(bool minimised) {
    if (minimised == minimised_ || exitCode_) return;
    minimised_ = minimised;
    (minimised ? deactivated : activated).emit();
}

void DesktopLifecycle::close() {
    if (exitCode_) return;
    // Set before the signal, so a listener that calls `close` again returns at once, while one
    // that calls `quit` can still replace the code.
    exitCode_ = EXIT_SUCCESS;
    exiting.emit();
}

void DesktopLifecycle::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string DesktopLifecycle::version() const {
    return TIVALUNE_VERSION;
}

}  // namespace platform
