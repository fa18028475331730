#include "platform/desktop/UserFolders.h"

#include <glib.h>

namespace platform {

using std::filesystem::path;

path userDataFolder() {
    return path(g_get_user_data_dir()) / "tivalune";
}

path userConfigFile() {
    return path(g_get_user_config_dir()) / "tivalune" / "settings.ini";
}

path userPicturesFolder() {
    const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return configured ? path(configured) : path(g_get_home_dir()) / "Pictures";
}

}  // namespace platform
