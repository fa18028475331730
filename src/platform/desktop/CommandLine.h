#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace platform {

/// Reads the settings from the program's arguments and from a config file; an argument wins over the file.
/// The file is the one that --config names, else `defaultConfig()` if it exists; that is asked only when needed, and
/// may throw.
///
/// Gives no settings when --help or --version has been answered on `out`.
/// Throws std::runtime_error with a one-line message that names the bad setting or file.
std::optional<Settings> readSettings(const std::vector<std::string>& arguments,
                                     const std::function<std::filesystem::path()>& defaultConfig, std::ostream& out);

}  // namespace platform
