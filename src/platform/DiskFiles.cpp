#include "platform/DiskFiles.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// True once every byte has reached the disk itself.
bool writeDurably(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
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
    const auto length = size(file);
    if (!length) return std::nullopt;
    try {
        std::string bytes(*length, '\0');
        std::ifstream stream(file, std::ios::binary);
        if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        // A file too large for memory (or for a string) reads as unreadable, as the interface promises.
        return std::nullopt;
    }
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
