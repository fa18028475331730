#include "platform/desktop/BrowserOpener.h"

#include <array>

#include <glib.h>

namespace platform {

bool BrowserOpener::open(const std::string& url) {
    // xdg-open would take anything without a scheme as an option or a local file.
    const char* scheme = g_uri_peek_scheme(url.c_str());
    if (!scheme || std::string_view(scheme) == "file") return false;

    // Unlike SDL_OpenURL, this tells when there is no xdg-open.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> command{program.data(), argument.data(), nullptr};
    return g_spawn_async(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace platform
