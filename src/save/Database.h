#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace save {

/// A failure of the database library; `what` is its full text.
class SqlError : public std::runtime_error {
public:
    SqlError(int number, const std::string& fullText) : std::runtime_error(fullText), number_(number) {}

    int number() const { return number_; }
    /// What the number stands for.
    std::string message() const;
    /// The storage refused a write, perhaps because it is full.
    bool isWriteFailure() const;
    /// The storage is full.
    bool isFull() const;
    /// The file or its folder may not be written.
    bool isRefused() const;

private:
    int number_;
};

/// The columns of a result row as text; no value for NULL.
using SqlRow = std::vector<std::optional<std::string>>;

/// A prepared statement that can be run any number of times.
class Statement {
public:
    Statement(sqlite3& connection, const std::string& sql);

    /// Binds the parameters in order and runs to the end. Throws `SqlError`.
    std::vector<SqlRow> run(const std::vector<std::string>& parameters = {});

private:
    SqlRow currentRow() const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// A connection to a SQLite file that was found sound when it was opened. Every failure throws `SqlError`.
class Database {
public:
    enum class Mode { READ_ONLY, READ_WRITE, CREATE };

    Database(const std::filesystem::path& file, Mode mode);
    /// No value instead of an exception.
    static std::optional<Database> tryOpen(const std::filesystem::path& file, Mode mode);

    Statement prepare(const std::string& sql) { return {*handle_, sql}; }
    std::vector<SqlRow> run(const std::string& sql, const std::vector<std::string>& parameters = {}) {
        return prepare(sql).run(parameters);
    }
    /// Abandons the open transaction, if there is one. Never throws.
    void rollBack();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace save
