#pragma once

#include <filesystem>

namespace platform {

/// The game's folder under $XDG_DATA_HOME.
std::filesystem::path userDataFolder();

/// The game's settings file under $XDG_CONFIG_HOME. It need not exist.
std::filesystem::path userConfigFile();

/// The user's pictures folder, under whatever name their language gives it.
std::filesystem::path userPicturesFolder();

}  // namespace platform
