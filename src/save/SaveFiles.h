#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Files;
}

namespace save {

/// The save's files, and the only ways in which one takes the place of another: checked first, and in one step.
/// Whoever replaces the live file closes the connections to it beforehand.
class SaveFiles {
public:
    using Path = std::filesystem::path;

    /// A save holds some kilobytes. A larger file, such as one that a damaged journal has stretched, is never copied.
    static constexpr std::uint64_t MAX_COPIED_BYTES = 64'000'000;

    SaveFiles(platform::Files& files, const std::string& appPrefix);

    /// Whether `file` is a sound database with a table of the right name, whatever its columns.
    bool hasTable(const Path& file) const;
    /// Whether `file` is a sound database whose table has the store's columns, one row to a key. An empty file, or
    /// one with no such table, holds no save: it is nothing to restore from.
    bool holdsSave(const Path& file) const;
    /// The text stored under `key` in such a file, which is only read.
    std::optional<std::string> storedText(const Path& file, const std::string& key) const;

    /// False while something other than a file, such as a folder, stands where the backup goes: there is no backup
    /// then, and none is written over it. The first time, the log says so.
    bool backupIsAFile() const;
    /// Refuses a live file whose table has other columns, and one without the table while the backup holds a save.
    [[nodiscard]] bool copyLiveToBackup();
    /// Refuses a backup that holds no save.
    [[nodiscard]] bool copyBackupToLive();
    [[nodiscard]] bool moveDownloadToLive() { return moveOver(download, live); }

    platform::Files& disk;
    const std::string table;
    const Path live;
    const Path backup;
    const Path master;
    const Path download;

private:
    bool copyChecked(const Path& from, const Path& to);
    bool moveOver(const Path& from, const Path& to);

    mutable bool toldOfBackup_ = false;
};

}  // namespace save
