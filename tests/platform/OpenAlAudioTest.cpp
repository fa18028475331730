#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/desktop/OpenAlAudio.h"
#include "standin/TemporaryFiles.h"

namespace platform {
namespace {

/// What is written to standard error, by this process and the libraries in it, while `run` runs.
template <class Run>
std::string standardErrorOf(const std::string& file, Run run) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(capture, STDERR_FILENO);
    close(capture);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ostringstream written;
    written << std::ifstream(file).rdbuf();
    return written.str();
}

// On a machine with a sound card this passes for want of messages; on one without, the libraries have theirs.
TEST(OpenAlAudio, OpensTheDeviceWithoutTheSoundLibrariesOwnMessages) {
    standin::TemporaryFiles files;
    const std::string said = standardErrorOf(files.storageFolder() / "stderr", [&] {
        const auto audio = OpenAlAudio::openDefaultDevice({files, [](const auto&, const auto&) {}}, false);
    });
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace platform
