/*
 * Opens recordings by name and remembers those that failed, so asking again gives nothing at once,
 * without another try at the disk or a second complaint.
 */
#include "platform/SoundFolder.h"

#include <stdexcept>

#include "platform/Files.h"

namespace platform {

std::optional<SoundFile> SoundFolder::open(const std::string& name) {
    if (unplayable_.contains(name)) return std::nullopt;
    const std::string file = "sound/" + name + ".ogg";
    try {
        return SoundFile(files_.assetFolder() / file);
    } catch (const std::runtime_error& error) {
        unplayable_.insert(name);
        complain_(file, error.what());
        return std::nullopt;
    }
}

}  // namespace platform
