/*
 * Passes clipboard text between std::string and SDL, whose returned copy has to be given back with
 * SDL_free.
 */
#include "platform/desktop/SdlClipboard.h"

#include <memory>

#include <SDL.h>

namespace platform {

std::string SdlClipboard::text() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
