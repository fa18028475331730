/*
 * Runs the disk files on a real temporary folder. The program's own `fsync` notes each synced path
 * while `synced` is set, which lets a test check what reaches the disk and in which order. Other
 * tests put FIFOs in the way or lower the process's file size limit, then check that the old
 * contents survived.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/DiskFiles.h"
#include "standin/TemporaryFolder.h"
#include "support/FifoWatch.h"

namespace {

/// What is synced while it is set: files and folders, by their real paths.
std::vector<std::filesystem::path>* synced = nullptr;

}  // namespace

/// Takes the place of the system's, for this program only.
extern "C" int fsync(int handle) {
    // The link under /proc/self/fd names the file or folder behind the descriptor.
    if (synced) synced->push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(handle)));
    // Goes straight to the kernel, as a call to `fsync` here would come back to this function.
    return static_cast<int>(syscall(SYS_fsync, handle));
}

namespace platform {
namespace {

class DiskFilesTest : public testing::Test {
protected:
    standin::TemporaryFolder root;
    // Neither "new" nor "storage" exists yet, so the constructor has to make both. `root` is
    // declared first because this line needs its path.
    DiskFiles files{{.storage = root.path() / "new" / "storage"}};
    const Files::Path save = files.storageFolder() / "save";
    const Files::Path backup = files.storageFolder() / "backup";
};

TEST_F(DiskFilesTest, WritesCopiesMovesAndDeletes) {
    // Five bytes with a zero and a line end among them, to show that nothing is cut short or
    // translated.
    const std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(files.write(backup, "something older and longer"));
    ASSERT_TRUE(files.write(save, bytes));
    ASSERT_TRUE(files.copy(save, backup));
    EXPECT_EQ(files.read(backup), bytes);
    EXPECT_EQ(files.size(backup), 5u);

    const auto picture = root.path() / "pictures" / "empty";
    ASSERT_TRUE(files.write(picture, ""));
    ASSERT_TRUE(files.rename(picture, save));
    EXPECT_EQ(files.read(save), "");
    EXPECT_FALSE(files.exists(picture));

    EXPECT_TRUE(files.remove(save));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(files.remove(save));
    EXPECT_FALSE(files.exists(save));
    EXPECT_GT(files.freeSpace(files.storageFolder()), 0u);
}

TEST_F(DiskFilesTest, ANameThatIsPutInPlaceOutlastsAPowerCut) {
    const auto pictures = root.path() / "pictures";
    ASSERT_TRUE(files.write(pictures / "shot", "x"));
    // The recorded paths are real ones, so the expected ones must have their symbolic links
    // resolved too.
    const auto storage = std::filesystem::canonical(files.storageFolder());
    std::vector<std::filesystem::path> calls;
    synced = &calls;

    EXPECT_TRUE(files.write(save, "new"));
    // The order matters: the draft's bytes first, then the folder that holds the new name. The
    // other way round, a power cut could leave the name on a file without its contents.
    EXPECT_THAT(calls, testing::ElementsAre(storage / "save.part", storage));
    calls.clear();
    EXPECT_TRUE(files.rename(save, backup));
    EXPECT_THAT(calls, testing::ElementsAre(storage));
    calls.clear();
    EXPECT_TRUE(files.rename(pictures / "shot", save));
    // A move between folders changes both. The new name is stored before the loss of the old one,
    // so the file keeps at least one of them.
    EXPECT_THAT(calls, testing::ElementsAre(storage, std::filesystem::canonical(pictures)));
    // `calls` is about to go, and later tests sync files too.
    synced = nullptr;
}

TEST_F(DiskFilesTest, DatesFilesOnTheWallClock) {
    ASSERT_TRUE(files.write(save, "x"));
    std::filesystem::last_write_time(
        save, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1'700'000'000))));
    EXPECT_EQ(files.modifiedMs(save), 1'700'000'000'000);
}

TEST_F(DiskFilesTest, WhatIsMissingGivesNoValueAndReplacesNothing) {
    ASSERT_TRUE(files.write(backup, "good"));
    EXPECT_FALSE(files.read(save));
    EXPECT_FALSE(files.read(files.storageFolder()));
    EXPECT_FALSE(files.size(save));
    EXPECT_FALSE(files.modifiedMs(save));
    EXPECT_FALSE(files.freeSpace(save));
    EXPECT_FALSE(files.copy(save, backup));
    EXPECT_FALSE(files.rename(save, backup));
    EXPECT_EQ(files.read(backup), "good");
}

TEST_F(DiskFilesTest, AFifoIsNoFileAndIsNeverWaitedOn) {
    ASSERT_TRUE(files.write(backup, "good"));
    const support::FifoWatch fifo(save);
    ASSERT_TRUE(fifo.made());
    // `+=` adds to the name without a separator, giving "backup.part", the draft that a write to
    // `backup` goes through.
    const support::FifoWatch draft(Files::Path(backup) += ".part");
    EXPECT_FALSE(files.read(save));
    EXPECT_FALSE(files.size(save));
    EXPECT_FALSE(files.copy(save, backup));
    EXPECT_FALSE(files.write(backup, "bad"));
    EXPECT_FALSE(fifo.waitedOn() || draft.waitedOn());
    EXPECT_EQ(files.read(backup), "good");
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAlone) {
    ASSERT_TRUE(files.write(save, "good"));

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit tight{100, normal.rlim_max};
    // By default this signal would end the process at the limit; ignored, it lets the write fail
    // with an error instead.
    const auto onOverflow = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write(save, std::string(200, 'x'));
    // Put back before any check, since a failure's output may itself go to a file. Only the soft
    // limit was lowered, so it may be raised again.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, onOverflow);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(save), "good");
    // One entry, the save itself: the draft that failed at 100 of its 200 bytes was cleaned up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.storageFolder()), {}), 1);
}

TEST_F(DiskFilesTest, NamesAStorageFolderThatCannotBeMade) {
    ASSERT_TRUE(files.write(save, "a file, not a folder"));
    EXPECT_THAT([&] { DiskFiles({.storage = save}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(save.string())));
}

}  // namespace
}  // namespace platform
