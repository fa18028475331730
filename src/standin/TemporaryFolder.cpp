#include "standin/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace standin {

namespace {

/// Memory where the system offers it: on a disk every flush of a throw-away save would wait for the hardware.
std::filesystem::path parentFolder() {
    constexpr const char* MEMORY_FOLDER = "/dev/shm";
    const bool useMemory = !std::getenv("TMPDIR") && access(MEMORY_FOLDER, W_OK) == 0;
    return useMemory ? MEMORY_FOLDER : std::filesystem::temp_directory_path();
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string name = parentFolder() / "tivalune-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace standin
