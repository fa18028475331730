#include "platform/DiskFiles.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Opens `file` only if it is a file, and without waiting: a FIFO in its place would otherwise hold the game for good.
/// The check is made on what was opened, so the path cannot be swapped in between. -1 when it is not a file.
int openFile(const fs::path& file, int flags) {
    const int handle = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (handle < 0) return -1;
    struct stat opened {};
    if (fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(handle);
        return -1;
    }
    return handle;
}

/// True once every byte has reached the disk itself.
bool writeDurably(const fs::path& file, std::string_view bytes) {
    const int handle = openFile(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (handle < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = write(handle, bytes.data() + done, bytes.size() - done);
        written = count > 0 || (count < 0 && errno == EINTR);
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    written = written && fsync(handle) == 0;
    return close(handle) == 0 && written;
}

/// Makes the names in `folder` survive a power cut, as a file's own sync does not. Should it fail, the names stand
/// all the same, as they would have without it.
void syncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

DiskFiles::DiskFiles(Folders folders) : folders_(std::move(folders)) {
    std::error_code error;
    fs::create_directories(folders_.storage, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot make the data folder {}: {}", folders_.storage.string(), error.message()));
    }
}

bool DiskFiles::exists(const Path& file) const {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::uint64_t> DiskFiles::size(const Path& file) const {
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<std::int64_t> DiskFiles::modifiedMs(const Path& file) const {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
}

std::optional<std::uint64_t> DiskFiles::freeSpace(const Path& folder) const {
    std::error_code error;
    const auto space = fs::space(folder, error);
    if (error) return std::nullopt;
    return space.available;
}

std::optional<std::string> DiskFiles::read(const Path& file) const {
    const int handle = openFile(file, O_RDONLY);
    if (handle < 0) return std::nullopt;
    std::optional<std::string> bytes;
    try {
        struct stat opened {};
        fstat(handle, &opened);
        bytes.emplace(static_cast<std::size_t>(opened.st_size), '\0');
        for (std::size_t done = 0; bytes && done < bytes->size();) {
            const ssize_t count = ::read(handle, bytes->data() + done, bytes->size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                bytes.reset();  // It shrank while it was read, or the disk failed.
            }
        }
    } catch (const std::exception&) {
        // A file too large for memory (or for a string) reads as unreadable, as the interface promises.
        bytes.reset();
    }
    close(handle);
    return bytes;
}

bool DiskFiles::write(const Path& file, std::string_view bytes) {
    std::error_code ignored;  // A folder that could not be made fails the write below.
    fs::create_directories(file.parent_path(), ignored);

    const Path draft = Path(file) += ".part";
    if (writeDurably(draft, bytes) && DiskFiles::rename(draft, file)) return true;
    DiskFiles::remove(draft);
    return false;
}

bool DiskFiles::copy(const Path& from, const Path& to) {
    const auto bytes = read(from);
    return bytes && write(to, *bytes);
}

bool DiskFiles::rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    syncFolder(to.parent_path());
    if (from.parent_path() != to.parent_path()) syncFolder(from.parent_path());
    return true;
}

bool DiskFiles::remove(const Path& file) {
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

}  // namespace platform
