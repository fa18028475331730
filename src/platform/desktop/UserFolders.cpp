/*
 * Finds the user's folders by trying the specific setting first, then a folder under the home
 * directory, and throws when neither gives an absolute path. Variables are read through the
 * Environment passed in, so a caller can supply its own.
 */
#include "platform/desktop/UserFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <glib.h>
#include <pwd.h>
#include <unistd.h>

namespace platform {

using std::filesystem::path;

namespace {

/// The account's own folder, for a process that was given no $HOME.
path accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing account entry also returns 0 and shows only as a null `found`.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    // pw_dir points into `buffer`, so the path has to copy it before returning.
    return found->pw_dir;
}

/// $HOME/`under`, or none when $HOME is not absolute.
std::optional<path> underHome(const Environment& environment, const char* under) {
    const auto home = environment("HOME");
    // The account's folder stands in only for an unset $HOME. One that is set but empty or
    // relative ends in no value below.
    const path folder = home ? path(*home) : accountHome();
    if (!folder.is_absolute()) return std::nullopt;
    return folder / under;
}

/// The folder that `variable` names, or `fallback` under $HOME.
path baseFolder(const Environment& environment, const char* variable, const char* fallback, const char* what,
                const char* flag) {
    // An empty value is not absolute either, so it counts as unset.
    if (const auto named = environment(variable); named && path(*named).is_absolute()) return *named;
    if (const auto folder = underHome(environment, fallback)) return *folder;
    throw std::runtime_error(fmt::format(
        "there is no folder for {}: neither ${} nor $HOME is an absolute path; give {}", what, variable, flag));
}

}  // namespace

Environment processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return value;
    };
}

path userDataFolder(const Environment& environment) {
    return baseFolder(environment, "XDG_DATA_HOME", ".local/share", "the save", "--data-dir") / "tivalune";
}

path userConfigFile(const Environment& environment) {
    return baseFolder(environment, "XDG_CONFIG_HOME", ".config", "the settings file", "--config") / "tivalune" /
           "settings.ini";
}

path userPicturesFolder(const Environment& environment) {
    // GLib looks this up by itself, not through `environment`, which matters only for the
    // fallback. The answer is null when no such folder is configured, and the string belongs to
    // GLib.
    const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    if (configured && path(configured).is_absolute()) return configured;
    if (const auto folder = underHome(environment, "Pictures")) return *folder;
    throw std::runtime_error("there is no folder for shared pictures: $HOME is not an absolute path");
}

}  // namespace platform
