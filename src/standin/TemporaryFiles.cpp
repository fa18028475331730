/*
 * Puts storage and pictures into a temporary folder and lets a test make writing fail.
 */
#include "standin/TemporaryFiles.h"

#include "platform/AssetFolder.h"

namespace standin {

// `TemporaryFolder` is the first base class, so the folder exists before `path()` is used here and
// is removed only after `DiskFiles` is gone.
TemporaryFiles::TemporaryFiles()
    : DiskFiles(
          {.storage = path() / "storage", .assets = platform::findAssetFolder(), .pictures = path() / "pictures"}) {}

TemporaryFiles::Path TemporaryFiles::useEmptyAssetFolder() {
    assetFolder_ = path() / "assets";
    std::filesystem::create_directory(assetFolder_);
    return assetFolder_;
}

bool TemporaryFiles::write(const Path& file, std::string_view bytes) {
    return !failWrites && DiskFiles::write(file, bytes);
}

bool TemporaryFiles::rename(const Path& from, const Path& to) {
    return !failWrites && DiskFiles::rename(from, to);
}

}  // namespace standin
