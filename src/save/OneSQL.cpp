/*
 * Opens the save's SQLite file, falls back on the backup where that loses nothing newer, and then
 * loads and writes the rows. Errors that end the work go through `stop`, which closes everything
 * and sets `openErrFlg_`, so that `_open` does not try again. A failed `flush` is milder: the
 * store stays open and the player gets a notice.
 */
#include "save/OneSQL.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "save/ErrorDisplay.h"
#include "save/ErrorTexts.h"
#include "save/ValueCodec.h"
#include "tarnkit/core/Log.h"

namespace save {

using Mode = Database::Mode;

OneSQL::OneSQL(platform::Platform platform, const std::string& appPrefix, ErrorDisplay& errorDisplay)
    : platform_(platform), errorDisplay_(errorDisplay), files_(platform.files, appPrefix) {
    // When the free space cannot be told, the start goes on. After a `stop` here, `_open` below
    // returns at once.
    if (const auto room = freeBytes(); room && *room < REQUIRED_FREE_BYTES) {
        stop(errorTexts::storageLow(*room));
    } else if (!isDesktop() && !files_.disk.exists(files_.master)) {
        stop(errorTexts::MASTER_MISSING);
    }
    _open();
}

void OneSQL::_open() {
    if (openErrFlg_ != OpenError::NONE || isOpen()) return;

    OpenError error = connect();
    // A table of other columns is as damaged as a file that does not open; nothing may be written into it.
    if (error == OpenError::NONE && files_.hasTable(files_.live) && !files_.holdsSave(files_.live)) {
        error = OpenError::READ;
    }
    const bool liveFailed = error == OpenError::READ || error == OpenError::WRITE;
    // Opening has just made an empty file if there was none. That is a new player only if the backup is empty too.
    const bool liveLost = error == OpenError::NONE && !files_.hasTable(files_.live) && files_.holdsSave(files_.backup);
    // A lost save is always taken from the backup. One that fails to open is replaced without
    // asking only if it is no newer, and only while `autoRekabari_` is unset; otherwise the player
    // decides through `offerRestore`.
    if (liveLost || (liveFailed && !std::exchange(autoRekabari_, true) && liveIsNoNewerThanBackup())) {
        _close();
        if (files_.copyBackupToLive()) {
            error = connect();
        } else if (liveLost) {
            // Without this the empty file would pass for a new player's save, and a later backup
            // would overwrite the only good copy.
            error = OpenError::WRITE;
        }
    }

    if (error == OpenError::MASTER) return stop(errorTexts::masterUnreadable(static_cast<int>(error)));
    if (error != OpenError::NONE) return offerRestore(error);
    if (!files_.disk.exists(files_.backup)) backUpupdFlg_ = !files_.copyLiveToBackup();
    prepareTable();
}

// Statements go before their connection: SQLite keeps a connection alive until its last statement
// is finalized, and the file would still be open while a backup is copied over it.
void OneSQL::_close() {
    writeRow_.reset();
    deleteRow_.reset();
    connIns_.reset();
    conn_.reset();
    connMaster_.reset();
}

OneSQL::OpenError OneSQL::connect() {
    // The writer goes first: only it can undo a transaction that a crash cut short.
    connIns_ = Database::tryOpen(files_.live, Mode::CREATE);
    conn_ = Database::tryOpen(files_.live, Mode::READ_ONLY);
    connMaster_ = Database::tryOpen(files_.master, isDesktop() ? Mode::CREATE : Mode::READ_ONLY);
    // Checked first, so a missing master is reported even if the save fails as well, and the save
    // is then left alone.
    if (!connMaster_) return OpenError::MASTER;
    if (!conn_) return OpenError::READ;
    return connIns_ ? OpenError::NONE : OpenError::WRITE;
}

// Equal times count as no newer. If either time is unknown the answer is false, which leaves the
// choice to the player.
bool OneSQL::liveIsNoNewerThanBackup() const {
    const auto live = files_.disk.modifiedMs(files_.live);
    const auto backup = files_.disk.modifiedMs(files_.backup);
    return live && backup && *live <= *backup;
}

void OneSQL::prepareTable() {
    const std::string& table = files_.table;
    try {
        connIns_->run("CREATE TABLE IF NOT EXISTS " + table +
                      " (key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC))");
        // Replacing also covers a key whose row is there but could not be read.
        writeRow_ = connIns_->prepare("REPLACE INTO " + table + " (key, value, type) VALUES (:key, :value, :type)");
        deleteRow_ = connIns_->prepare("DELETE FROM " + table + " WHERE key = :key");
    } catch (const SqlError& error) {
        stop(error);
    }
}

Data OneSQL::load() {
    Data stored;
    if (!isOpen()) return stored;
    try {
        for (const SqlRow& row : conn_->run("SELECT key, value, type FROM " + files_.table)) {
            // Rows without a key or value are skipped, so their keys look missing to the caller.
            if (row[0] && row[1]) stored[*row[0]] = decode({.text = *row[1], .tag = row[2].value_or("")});
        }
    } catch (const SqlError& error) {
        stop(error);
    }
    return stored;
}

bool OneSQL::flush(const Data& changes) {
    if (!isOpen()) return false;
    if (changes.empty()) {
        unsaved_.clear();  // What failed has been changed back to what the table holds.
        return true;
    }
    try {
        // Takes the write lock at once, so a file locked by another program fails here, before a
        // row is touched. The batch is then kept whole or not at all.
        connIns_->run("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value.isNull()) {
                deleteRow_->run({key});
            } else {
                const auto [text, tag] = encode(value);
                writeRow_->run({key, text, tag});
            }
        }
        connIns_->run("COMMIT");
    } catch (const SqlError& error) {
        connIns_->rollBack();
        tarnkit::Log::logError("OneSQL", "flush() @ " + files_.live.string() + ": " + error.what());
        // Must be read before `unsaved_` is set. Only the first failure in a row gives a notice
        // here; later ones are left to `remindOfUnsaved`.
        const bool wasSaving = !isUnsaved();
        const auto room = freeBytes();
        unsaved_ = errorTexts::unsaved(error, room && *room < REQUIRED_FREE_BYTES);
        if (wasSaving) errorDisplay_.notify(unsaved_);
        return false;
    }
    backUpupdFlg_ = true;
    unsaved_.clear();
    return true;
}

void OneSQL::remindOfUnsaved() {
    if (isOpen() && isUnsaved()) errorDisplay_.notify(unsaved_);
}

// A copy that fails leaves `backUpupdFlg_` set, so the backup still counts as due.
bool OneSQL::backUpNow() {
    if (openErrFlg_ != OpenError::NONE) return false;
    backUpupdFlg_ = !files_.copyLiveToBackup();
    return !backUpupdFlg_;
}

// After a successful copy the store is closed but not stopped, so `_open` can open the restored
// file.
void OneSQL::rollBackToBackup() {
    _close();
    if (!files_.copyBackupToLive()) offerRestore(OpenError::WRITE);
}

// Only the first tap copies. The connections are already closed by the `stop` that showed the
// button, and the store stays stopped afterwards, whether the copy worked or not.
void OneSQL::restore() {
    if (std::exchange(backFlg_, true)) return;
    stop(files_.copyBackupToLive() ? errorTexts::RESTORED : errorTexts::NOT_RESTORED);
}

void OneSQL::offerRestore(OpenError error) {
    // A backup that holds no save has no date to offer.
    std::optional<platform::LocalTime> backupDate;
    if (const auto modified = files_.disk.modifiedMs(files_.backup); modified && files_.holdsSave(files_.backup))
        backupDate = platform_.clock.toLocalTime(*modified);
    stop(errorTexts::saveUnreadable(static_cast<int>(error), backupDate), errorTexts::RESTORE_BUTTON,
         [this] { restore(); });
}

void OneSQL::stop(const SqlError& error) {
    stop(errorTexts::statementFailed(error, freeBytes().value_or(0)));
}

void OneSQL::stop(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) {
    _close();
    openErrFlg_ = OpenError::SHOWN;
    errorDisplay_.show(message, buttonLabel, std::move(onButton));
}

// Asks about the folder, since the file itself may not exist yet at the first start.
std::optional<std::uint64_t> OneSQL::freeBytes() const {
    return files_.disk.freeSpace(files_.live.parent_path());
}

bool OneSQL::isDesktop() const {
    return platform_.settings.device == platform::DeviceKind::WINDOWS;
}

}  // namespace save
