/*
 * Feeds made-up environments to the functions that choose the user's folders and compares the
 * path, or the text of the refusal. The real environment is not consulted for the variables, so
 * the outcome does not depend on who runs the test.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/desktop/UserFolders.h"

namespace platform {
namespace {

// A name that is not in the map gives no value, which differs from one set to an empty text; the
// cases below use both. The map moves into the returned function, so it lives as long as that
// does.
Environment withOnly(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(UserFolders, TakeOnlyAbsoluteFoldersFromTheEnvironment) {
    // The data folder and the settings file are decided separately, so one may be found while the
    // other is refused. A value such as "~/x" is not absolute, as the tilde is not expanded, and
    // is passed over in favour of HOME.
    const struct {
        std::map<std::string, std::string> variables;
        const char* data;    ///< Or what the refusal says.
        const char* config;  ///< The same.
    } cases[] = {
        {{{"HOME", "/home/me"}}, "/home/me/.local/share/tivalune", "/home/me/.config/tivalune/settings.ini"},
        {{{"HOME", "/home/me"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
         "/d/tivalune",
         "/c/tivalune/settings.ini"},
        {{{"HOME", "/home/me"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", "~/x"}},
         "/home/me/.local/share/tivalune",
         "/home/me/.config/tivalune/settings.ini"},
        {{{"HOME", "/home/me"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}},
         "/home/me/.local/share/tivalune",
         "/home/me/.config/tivalune/settings.ini"},
        {{{"HOME", "rel"}, {"XDG_DATA_HOME", "/d"}},
         "/d/tivalune",
         "there is no folder for the settings file: neither $XDG_CONFIG_HOME nor $HOME is an absolute path; give "
         "--config"},
        {{{"HOME", ""}, {"XDG_DATA_HOME", "."}, {"XDG_CONFIG_HOME", "/c"}},
         "there is no folder for the save: neither $XDG_DATA_HOME nor $HOME is an absolute path; give --data-dir",
         "/c/tivalune/settings.ini"},
    };
    // Turns a refusal into its text, so that one column can hold either outcome.
    const auto folderOrRefusal = [](const auto& find) -> std::string {
        try {
            return find().string();
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
    };
    for (const auto& c : cases) {
        const Environment environment = withOnly(c.variables);
        SCOPED_TRACE(environment("HOME").value_or("no HOME"));
        EXPECT_EQ(folderOrRefusal([&] { return userDataFolder(environment); }), c.data);
        EXPECT_EQ(folderOrRefusal([&] { return userConfigFile(environment); }), c.config);
    }

    // Either outcome will do here, a full path or a refusal that names $HOME, but not a path
    // relative to the current folder.
    for (const char* home : {"", "rel"}) {
        const std::string pictures = folderOrRefusal([&] { return userPicturesFolder(withOnly({{"HOME", home}})); });
        EXPECT_TRUE(std::filesystem::path(pictures).is_absolute() || pictures.find("$HOME") != std::string::npos)
            << pictures;
    }
}

}  // namespace
}  // namespace platform
