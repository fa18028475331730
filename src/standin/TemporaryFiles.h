#pragma once

#include "platform/DiskFiles.h"
#include "standin/TemporaryFolder.h"

namespace standin {

/// Real files in a folder of their own that goes with this object, beside the game's real assets.
class TemporaryFiles final : private TemporaryFolder, public platform::DiskFiles {
public:
    TemporaryFiles();

    /// Swaps the real assets for an empty folder, which the caller may fill, and returns it.
    Path useEmptyAssetFolder();

    Path assetFolder() const override { return assetFolder_; }
    std::optional<std::uint64_t> freeSpace(const Path&) const override { return freeBytes; }
    bool write(const Path& file, std::string_view bytes) override;
    bool rename(const Path& from, const Path& to) override;

    std::uint64_t freeBytes = 10'000'000'000;  ///< What `freeSpace` reports.
    bool failWrites = false;                   ///< Makes `write`, `copy` and `rename` fail.

private:
    Path assetFolder_ = DiskFiles::assetFolder();
};

}  // namespace standin
