/*
 * Checks the data folder's lock between real processes: `OtherCopy` forks a child that takes the
 * lock, reports through a pipe and sleeps until it is killed. The tests then try the same folder
 * from this process, and also try a read-only folder and a FIFO in the lock file's place. A folder
 * in use makes the constructor throw, while one that cannot be locked gives a text in `problem()`.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/DataFolderLock.h"
#include "standin/TemporaryFolder.h"
#include "support/FifoWatch.h"
#include "support/ReadOnlyFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Another process that takes the lock on `folder` and holds it until it is killed.
class OtherCopy {
public:
    // Waits for the child's one byte, so `holds_` is settled when the constructor returns. A child
    // whose lock throws exits without writing; the read then meets the end of the pipe and
    // `holds_` stays false.
    explicit OtherCopy(const fs::path& folder) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            try {
                const DataFolderLock held(folder);
                const char yes = held.problem().empty() ? 'y' : 'n';
                [[maybe_unused]] const auto told = write(ready[1], &yes, 1);
                pause();
            } catch (...) {
            }
            // Leaves without running the exit handlers and destructors that the child inherited
            // from the test program.
            _exit(1);
        }
        // While this end stayed open, a child that died silently would leave the read below
        // waiting for ever.
        close(ready[1]);
        char answer = 0;
        holds_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~OtherCopy() { crash(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool holds() const { return holds_; }
    void crash() {
        // Covers a second call as well as a failed fork: `kill` with 0 or -1 would signal whole
        // groups of processes, this one included.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waits until the child is really gone, so its lock is released before the caller goes on.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    bool holds_ = false;
};

TEST(DataFolderLock, KeepsASecondCopyOffTheFolderUntilTheFirstEndsEvenByACrash) {
    const standin::TemporaryFolder folder, other;
    OtherCopy first(folder.path());
    ASSERT_TRUE(first.holds());
    EXPECT_THAT([&] { DataFolderLock second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("the data folder " + folder.path().string() +
                                                                          " is in use by another copy of the game")));
    EXPECT_EQ(DataFolderLock(other.path()).problem(), "") << "another folder is free";

    first.crash();
    const DataFolderLock second(folder.path());
    EXPECT_EQ(second.problem(), "");
    EXPECT_FALSE(OtherCopy(folder.path()).holds());
}

TEST(DataFolderLock, AReadOnlyFolderLocksByTheFileLeftInItAndIsUsedWithoutOneOtherwise) {
    const standin::TemporaryFolder folder;
    {
        const support::ReadOnlyFolder readOnly(folder.path());
        // With no lock file there and no right to make one, the folder is still usable, and the
        // reason is reported.
        EXPECT_THAT(DataFolderLock(folder.path()).problem(), testing::HasSubstr("tivalune.lock: Permission denied"));
    }
    { const DataFolderLock leavesItsFile(folder.path()); }
    // The file left by the line above can be opened even now, so locking works again and a second
    // copy is refused.
    const support::ReadOnlyFolder readOnly(folder.path());
    const OtherCopy first(folder.path());
    EXPECT_TRUE(first.holds());
    EXPECT_THROW(DataFolderLock{folder.path()}, std::runtime_error);
}

TEST(DataFolderLock, ALockFileThatIsNoFileIsNeverWaitedOn) {
    const standin::TemporaryFolder folder;
    const support::FifoWatch fifo(folder.path() / DataFolderLock::FILE_NAME);
    ASSERT_TRUE(fifo.made());
    EXPECT_THAT(DataFolderLock(folder.path()).problem(), testing::HasSubstr("tivalune.lock: not a file"));
    EXPECT_FALSE(fifo.waitedOn());
}

}  // namespace
}  // namespace platform
