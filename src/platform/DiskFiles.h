/*
 * Implements Files on the local file system, with three folders fixed at construction. Writing
 * fills and syncs a ".part" draft beside the target, then renames it over the target, so a failed
 * write leaves the old file alone.
 */
#pragma once

#include "platform/Files.h"

namespace platform {

/// Files on the local disk.
class DiskFiles : public Files {
public:
    struct Folders {
        // The only one of the three that the constructor creates.
        Path storage;
        Path assets;
        Path pictures;
    };

    /// Makes the storage folder. Throws std::runtime_error, naming it, when that fails.
    explicit DiskFiles(Folders folders);

    Path storageFolder() const override { return folders_.storage; }
    Path assetFolder() const override { return folders_.assets; }
    Path picturesFolder() const override { return folders_.pictures; }

    bool exists(const Path& file) const override;
    std::optional<std::uint64_t> size(const Path& file) const override;
    std::optional<std::int64_t> modifiedMs(const Path& file) const override;
    std::optional<std::uint64_t> freeSpace(const Path& folder) const override;

    std::optional<std::string> read(const Path& file) const override;
    bool write(const Path& file, std::string_view bytes) override;
    // Reads the whole source into memory before writing, so an unreadable source leaves the target
    // untouched.
    bool copy(const Path& from, const Path& to) override;
    bool rename(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;

private:
    Folders folders_;
};

}  // namespace platform
