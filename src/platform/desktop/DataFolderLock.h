#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Keeps a second copy of the game off a data folder for as long as this lives. Each copy holds the save in memory and
/// writes it whole, so two on one folder would undo each other's progress. The lock is an advisory one on a file in the
/// folder and belongs to the open descriptor, so the system frees it when the game ends, by a crash too.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tivalune.lock";

    /// Throws std::runtime_error, naming the folder, while another copy holds it. A folder in which no lock can be
    /// taken, such as a read-only one, is used without one; `problem` then says why.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Empty while the lock is held.
    const std::string& problem() const { return problem_; }

private:
    int handle_ = -1;
    std::string problem_;
};

}  // namespace platform
