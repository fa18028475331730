/*
 * Wraps SDL's simple message box, which returns 0 on success.
 */
#include "platform/desktop/ErrorBox.h"

#include <SDL.h>

namespace platform {

bool showErrorBox(const std::string& line) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tivalune", line.c_str(), nullptr) == 0;
}

}  // namespace platform
