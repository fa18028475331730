/*
 * Opens or creates a file in the data folder, takes an exclusive flock on it and keeps the
 * descriptor open until destruction. A lock held elsewhere throws; the other failures handled here
 * leave their reason in `problem_` and a handle of -1.
 */
#include "platform/desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    // Without waiting, whatever stands there; a lock file left in a folder that has become read-only still locks.
    handle_ = open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // Kept because the second open overwrites errno. If both fail, the reason given is that of the
    // read-write attempt.
    const int whyNot = errno;
    if (handle_ < 0) handle_ = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat opened {};
    if (handle_ < 0) {
        problem_ = fmt::format("{}: {}", file.string(), std::strerror(whyNot));
    } else if (fstat(handle_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        problem_ = fmt::format("{}: not a file", file.string());
    } else if (flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            // A destructor does not run for an object whose constructor throws, so the descriptor
            // must be closed here.
            close(handle_);
            throw std::runtime_error(
                fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
        }
        problem_ = fmt::format("{}: {}", file.string(), std::strerror(errno));
    }
    if (!problem_.empty() && handle_ >= 0) {
        close(handle_);
        handle_ = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (handle_ >= 0) close(handle_);
}

}  // namespace platform
