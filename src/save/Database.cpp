#include "save/Database.h"

#include <cerrno>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

namespace {

/// Long enough for another program's write to finish, short enough not to freeze the game.
constexpr int LOCK_WAIT_MS = 200;

SqlError lastError(sqlite3* connection) {
    return {sqlite3_errcode(connection), sqlite3_errmsg(connection)};
}

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

/// Opens what SQLite asks for without waiting, and only a file (or a folder, which it opens to sync the names in it).
/// Anything else, such as a FIFO that no one writes, would block the game in the open or in the first read for good.
/// Checking the opened descriptor leaves no moment in which the path could be swapped for something that blocks.
int openWithoutWaiting(const char* path, int flags, int mode) {
    const int handle = systemOpen(path, flags | O_NONBLOCK, mode);
    if (handle < 0) return handle;
    struct stat opened {};
    if (fstat(handle, &opened) != 0 || !(S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode))) {
        close(handle);
        errno = ENXIO;
        return -1;
    }
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

/// Every connection of the process opens its files through `openWithoutWaiting`.
bool openWithoutWaitingEverywhere() {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    systemOpen = reinterpret_cast<OpenCall>(files->xGetSystemCall(files, "open"));
    return systemOpen &&
           files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(openWithoutWaiting)) == SQLITE_OK;
}

int openFlags(Database::Mode mode) {
    if (mode == Database::Mode::READ_ONLY) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == Database::Mode::CREATE ? SQLITE_OPEN_CREATE : 0);
}

}  // namespace

std::string SqlError::message() const {
    return sqlite3_errstr(number_);
}

bool SqlError::isWriteFailure() const {
    return number_ == SQLITE_IOERR || number_ == SQLITE_FULL;
}

bool SqlError::isFull() const {
    return number_ == SQLITE_FULL;
}

bool SqlError::isRefused() const {
    // A folder that may not be written lets the file open, and refuses the journal of the first write.
    return number_ == SQLITE_READONLY || number_ == SQLITE_PERM || number_ == SQLITE_CANTOPEN || number_ == SQLITE_AUTH;
}

Statement::Statement(sqlite3& connection, const std::string& sql) : handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(&connection, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) throw lastError(&connection);
    handle_.reset(prepared);
}

std::vector<SqlRow> Statement::run(const std::vector<std::string>& parameters) {
    sqlite3_stmt* statement = handle_.get();
    // A statement that is left unfinished keeps its lock on the file.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(statement, sqlite3_reset);

    int position = 0;
    for (const std::string& text : parameters) {
        if (sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8)) {
            throw lastError(sqlite3_db_handle(statement));
        }
    }

    std::vector<SqlRow> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        if (result != SQLITE_ROW) throw lastError(sqlite3_db_handle(statement));
        rows.push_back(currentRow());
    }
    return rows;
}

SqlRow Statement::currentRow() const {
    SqlRow row(sqlite3_column_count(handle_.get()));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (const auto* text = sqlite3_column_text(handle_.get(), column)) {
            row[column].emplace(text, text + sqlite3_column_bytes(handle_.get(), column));
        }
    }
    return row;
}

Database::Database(const std::filesystem::path& file, Mode mode) : handle_(nullptr, sqlite3_close_v2) {
    static const bool waitsForNothing = openWithoutWaitingEverywhere();
    if (!waitsForNothing) throw SqlError(SQLITE_MISUSE, "the database library cannot be kept from waiting on a file");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, openFlags(mode), nullptr);
    handle_.reset(opened);
    if (result != SQLITE_OK) throw lastError(opened);
    sqlite3_busy_timeout(opened, LOCK_WAIT_MS);

    // SQLite opens anything and complains only when it reads the damaged page. The quick check would pass a key index
    // that has lost rows, over which a write adds a second row for a key; a save is small enough to be checked whole.
    const std::string verdict = run("PRAGMA integrity_check").at(0).at(0).value_or("");
    if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, verdict);
    // Backups and transfers copy the one file, so no committed data may lie in a log beside it.
    if (mode != Mode::READ_ONLY) run("PRAGMA journal_mode = DELETE");
}

std::optional<Database> Database::tryOpen(const std::filesystem::path& file, Mode mode) {
    try {
        return Database(file, mode);
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

void Database::rollBack() {
    // Should this fail too, the journal stays, and the next reader finishes the job.
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace save
