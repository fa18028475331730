#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "save/BaseSharedObject.h"
#include "save/Database.h"
#include "save/SaveFiles.h"

namespace save {

class ErrorDisplay;

/// The database behind the store: its connections, its backup and its recovery.
/// Once it has shown an error it is stopped, and reads and writes nothing until the app restarts.
class OneSQL {
public:
    static constexpr std::uint64_t REQUIRED_FREE_BYTES = 50'000'000;

    /// Opens the save, or stops.
    OneSQL(platform::Platform platform, const std::string& appPrefix, ErrorDisplay& errorDisplay);
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    /// Opens the connections, recovering from the backup where that loses nothing, or stops.
    void _open();
    void _close();
    bool isOpen() const { return openErrFlg_ == OpenError::NONE && connIns_; }
    /// It has shown an error.
    bool isStopped() const { return openErrFlg_ != OpenError::NONE; }

    /// Every stored key; none when stopped.
    Data load();
    /// Writes these keys in one transaction; null deletes. False, with the table as it was, when it could not; the
    /// first of a run of such failures tells the player.
    bool flush(const Data& changes);
    /// The last write failed, and what it held waits for the next.
    bool isUnsaved() const { return !unsaved_.empty(); }
    /// Tells the player again, while the save is open.
    void remindOfUnsaved();

    /// Refreshes the backup if anything was written since the last one.
    bool backupEXE() { return openErrFlg_ == OpenError::NONE && (!backUpupdFlg_ || backUpNow()); }
    /// Refreshes it in any case: the last run may have written after its last backup.
    bool backUpNow();
    /// Puts the backup in the place of the closed live file. Stops when that fails.
    void rollBackToBackup();

    SaveFiles& files() { return files_; }

private:
    /// The player sees the first three as error codes.
    enum class OpenError { NONE = 0, READ = 1, WRITE = 2, MASTER = 3, SHOWN = 4 };

    OpenError connect();
    bool liveIsNoNewerThanBackup() const;
    void prepareTable();
    void restore();

    void offerRestore(OpenError error);
    void stop(const SqlError& error);
    void stop(const std::string& message, const std::string& buttonLabel = "", std::function<void()> onButton = {});
    std::optional<std::uint64_t> freeBytes() const;
    bool isDesktop() const;

    platform::Platform platform_;
    ErrorDisplay& errorDisplay_;
    SaveFiles files_;

    std::optional<Database> connIns_;  ///< Writes.
    std::optional<Database> conn_;     ///< Reads.
    std::optional<Database> connMaster_;
    std::optional<Statement> writeRow_;
    std::optional<Statement> deleteRow_;

    OpenError openErrFlg_ = OpenError::NONE;
    bool backUpupdFlg_ = false;  ///< The backup is stale.
    bool autoRekabari_ = false;  ///< The automatic recovery has been tried.
    bool backFlg_ = false;       ///< The restore button has been pressed.
    std::string unsaved_;        ///< Why the last write failed; empty when it did not.
};

}  // namespace save
