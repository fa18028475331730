#pragma once

#include <filesystem>

namespace platform {

/// The assets that belong to the running program: share/tivalune/assets beside the folder that holds it.
/// The build tree has the same shape as an installation, so the game, the tools and the tests all find them this way.
std::filesystem::path findAssetFolder();

}  // namespace platform
