#include <csignal>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save/Device.h"

namespace save {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

constexpr int KEY_COUNT = 12;
constexpr int VALUE_LENGTH = 900;

/// Fills several pages of the file with one letter, so that a save torn between two shows.
bool writeEdition(BaseSharedObject& so, char edition) {
    for (int key = 0; key < KEY_COUNT; ++key) {
        so.data[std::to_string(key)] = std::string(VALUE_LENGTH, edition);
    }
    return so.flush();
}

/// The letter that the save holds after a restart; '?' unless it is whole and can be written.
char editionAfterRestart(Device& device) {
    BaseSharedObject& so = device.restart();
    const std::string first = so.data["0"].toText();
    bool whole = device.error.message.empty() && first.size() == VALUE_LENGTH && device.saveAs("goes on");
    for (int key = 1; key < KEY_COUNT; ++key) {
        whole = whole && so.data[std::to_string(key)] == Value(first);
    }
    return whole ? first.front() : '?';
}

/// The device holds edition 'a' with a backup of it, and the server holds edition 'z' under `ticket`.
class Durability : public testing::Test, protected Bench {
protected:
    Durability() {
        EXPECT_TRUE(writeEdition(*device.so, 'z'));
        ticket = send(device).value();
        uploads = device.api.transfers.uploads;
        EXPECT_TRUE(writeEdition(*device.so, 'a') && device.so->backupEXE());
        original = *device.files.read(device.live);
    }

    void startOver() {
        device.so.reset();
        device.api.transfers.uploads = uploads;
        for (const auto& entry : fs::directory_iterator(device.files.storageFolder())) {
            fs::remove(entry);
        }
        ASSERT_TRUE(device.files.write(device.live, original) && device.files.write(device.backup, original));
    }

    char editionOfBackup() {
        device.so.reset();
        fs::remove(device.live);
        return editionAfterRestart(device);
    }

    /// Runs `work` in a child process and kills that at its `stopNo`th entry to or return from a system call, the only
    /// moments at which files change. Gives the number of such stops that it reached.
    int killAt(int stopNo, const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            device.restart();
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) work();
            _exit(0);
        }
        int status = 0;
        int stops = 0;
        for (; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++stops) {
            if (stops == stopNo) {
                kill(child, SIGKILL);
            } else {
                ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            }
        }
        return stops;
    }

    SaveTransfer::Ticket ticket;
    decltype(standin::TransferService::uploads) uploads;
    std::string original;
};

TEST_F(Durability, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    struct Job {
        const char* name;
        int kills;
        std::function<void()> work;
        char newEdition;
    };
    const Job jobs[] = {
        {"flush", 70, [&] { writeEdition(*device.so, 'b'); }, 'b'},
        {"flush and backup", 60, [&] { writeEdition(*device.so, 'b') && device.so->backupEXE(); }, 'b'},
        {"import", 70, [&] { fetch(device, ticket); }, 'z'},
    };
    std::mt19937 random(1);
    for (const Job& job : jobs) {
        startOver();
        const int allStops = killAt(-1, job.work);
        if (allStops == 0) GTEST_SKIP() << "this system does not let a process be traced";
        ASSERT_EQ(editionAfterRestart(device), job.newEdition);

        std::map<char, int> found;
        for (int run = 0; run < job.kills; ++run) {
            // One random moment in each equal part of the job, so that no stretch of it is missed.
            const int stopNo = static_cast<int>((run * allStops + random() % allStops) / job.kills);
            SCOPED_TRACE(testing::Message() << job.name << ", killed at stop " << stopNo << " of " << allStops);
            startOver();
            killAt(stopNo, job.work);
            ++found[editionAfterRestart(device)];
            ASSERT_EQ(found.count('?'), 0u);
            ASSERT_THAT(editionOfBackup(), AnyOf('a', 'b'));
        }
        EXPECT_THAT(found, testing::ElementsAre(testing::Key('a'), testing::Key(job.newEdition))) << job.name;
    }
}

/// While this lives, the system refuses every write past `bytes` into any file, as a disk with that much room would.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Durability, AFullDiskIsReportedAndLosesNothing) {
    std::set<bool> flushAnswers, backupAnswers, importAnswers;
    for (rlim_t room = 0; room < 2 * original.size(); room += 1500) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        const auto onFullDisk = [&](const std::function<bool()>& work) {
            const FullDisk full(room);
            return work();
        };

        startOver();
        device.restart();
        const bool flushed = onFullDisk([&] { return writeEdition(*device.so, 'b'); });
        flushAnswers.insert(flushed);
        EXPECT_EQ(editionAfterRestart(device), flushed ? 'b' : 'a');

        ASSERT_TRUE(writeEdition(*device.so, 'c'));
        const bool backedUp = onFullDisk([&] { return device.so->backupEXE(); });
        backupAnswers.insert(backedUp);
        EXPECT_EQ(editionOfBackup(), backedUp ? 'c' : 'a');

        startOver();
        device.restart();
        const bool imported = onFullDisk([&] { return fetch(device, ticket).value(); });
        importAnswers.insert(imported);
        EXPECT_EQ(editionAfterRestart(device), imported ? 'z' : 'a');
    }
    for (const auto& answers : {flushAnswers, backupAnswers, importAnswers}) {
        EXPECT_EQ(answers, (std::set{false, true}));
    }
}

TEST_F(Durability, AFirstStartOnAFullDiskSaysSo) {
    Device fresh;
    {
        const FullDisk full(0);
        fresh.restart();
    }
    EXPECT_THAT(fresh.error.message, testing::StartsWith("データの書き込みに失敗しました。"));
    EXPECT_TRUE(fresh.restart().flush());
}

}  // namespace
}  // namespace save
