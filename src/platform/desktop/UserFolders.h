#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Reads a variable of the environment: no value when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;

/// This process's own.
Environment processEnvironment();

// A relative path in $XDG_DATA_HOME or $XDG_CONFIG_HOME is ignored, as the XDG rules say, and the folder under $HOME
// taken instead. Where that is not absolute either, each throws std::runtime_error with one line that names them:
// a folder taken relative to wherever the game was started from would lose the save as soon as it starts elsewhere.

/// The game's folder under $XDG_DATA_HOME.
std::filesystem::path userDataFolder(const Environment& environment = processEnvironment());

/// The game's settings file under $XDG_CONFIG_HOME. It need not exist.
std::filesystem::path userConfigFile(const Environment& environment = processEnvironment());

/// The user's pictures folder, under whatever name their language gives it.
std::filesystem::path userPicturesFolder(const Environment& environment = processEnvironment());

}  // namespace platform
