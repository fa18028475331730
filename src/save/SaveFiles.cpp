#include "save/SaveFiles.h"

#include <utility>

#include <fmt/core.h>

#include "platform/Files.h"
#include "save/Database.h"
#include "tarnkit/core/Log.h"

namespace save {

namespace {

SaveFiles::Path withSuffix(SaveFiles::Path file, const char* suffix) {
    return file += suffix;
}

/// No value when `file` is not a sound database or the query fails.
std::optional<std::vector<SqlRow>> query(const SaveFiles::Path& file, const std::string& sql,
                                         const std::vector<std::string>& parameters = {}) {
    try {
        return Database(file, Database::Mode::READ_ONLY).run(sql, parameters);
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

}  // namespace

SaveFiles::SaveFiles(platform::Files& files, const std::string& appPrefix)
    : disk(files),
      table("etc_data_" + appPrefix),
      live(files.storageFolder() / (appPrefix + "DB.db")),
      backup(files.storageFolder() / (appPrefix + "DB_BACKUP.db")),
      master(files.assetFolder() / (appPrefix + "DB_Master.db")),
      download(withSuffix(live, "tmp")) {}

bool SaveFiles::hasTable(const Path& file) const {
    const auto found = query(file, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
    return found && !found->empty();
}

bool SaveFiles::holdsSave(const Path& file) const {
    // Rows are replaced by their key, so without a key that is the only primary key a write would double a row.
    const auto keys = query(file, "SELECT name FROM pragma_table_info(?) WHERE pk > 0", {table});
    return keys && *keys == std::vector<SqlRow>{{"key"}} &&
           query(file, "SELECT key, value, type FROM " + table + " LIMIT 1");
}

std::optional<std::string> SaveFiles::storedText(const Path& file, const std::string& key) const {
    if (!holdsSave(file)) return std::nullopt;
    const auto rows = query(file, "SELECT value FROM " + table + " WHERE key = ?", {key});
    if (!rows || rows->empty()) return std::nullopt;
    return rows->front().front();
}

bool SaveFiles::backupIsAFile() const {
    if (!disk.exists(backup) || disk.size(backup)) return true;
    if (!std::exchange(toldOfBackup_, true)) {
        tarnkit::Log::logError("SaveFiles", backup.string() + ": not a file, so the save has no backup");
    }
    return false;
}

bool SaveFiles::copyLiveToBackup() {
    if (!backupIsAFile()) return false;
    // Opening the file for writing also undoes whatever a failed transaction left in it.
    if (!Database::tryOpen(live, Database::Mode::READ_WRITE)) return false;
    if (!holdsSave(live) && (hasTable(live) || holdsSave(backup))) return false;
    return copyChecked(live, backup);
}

bool SaveFiles::copyBackupToLive() {
    return holdsSave(backup) && copyChecked(backup, live);
}

bool SaveFiles::copyChecked(const Path& from, const Path& to) {
    if (const auto size = disk.size(from); size && *size > MAX_COPIED_BYTES) {
        tarnkit::Log::logError("SaveFiles", fmt::format("{}: {} bytes are more than a save holds; it is not copied",
                                                        from.string(), *size));
        return false;
    }
    const Path draft = withSuffix(to, ".new");
    const bool copied = disk.copy(from, draft) && Database::tryOpen(draft, Database::Mode::READ_ONLY);
    if (copied && moveOver(draft, to)) return true;
    disk.remove(draft);
    return false;
}

bool SaveFiles::moveOver(const Path& from, const Path& to) {
    // A journal left by the old file would be played back into the new one.
    return disk.remove(withSuffix(to, "-journal")) && disk.rename(from, to);
}

}  // namespace save
