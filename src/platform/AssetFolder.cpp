/*
 * Turns /opt/g/bin/game, read from Linux's /proc/self/exe, into /opt/g/share/tivalune/assets; a
 * failed read throws.
 */
#include "platform/AssetFolder.h"

namespace platform {

std::filesystem::path findAssetFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "tivalune" / "assets";
}

}  // namespace platform
