#pragma once

#include <string>

namespace platform {

/// Shows `line` in the system's message box and waits until it is closed, for a player who started the game from a
/// menu and sees no terminal. False, at once, where there is no display.
bool showErrorBox(const std::string& line);

}  // namespace platform
