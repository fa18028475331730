#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

/// Makes a FIFO at `fifo` and watches it for as long as this lives. Whoever opens or reads it waits for a writer or a
/// reader for good; after a while the watch plays both, so that such a test fails instead of hanging.
class FifoWatch {
public:
    static constexpr std::chrono::seconds PATIENCE{10};

    explicit FifoWatch(std::filesystem::path fifo) : fifo_(std::move(fifo)) {
        made_ = mkfifo(fifo_.c_str(), 0600) == 0;
        // A writer that the watch lets go finds no reader at the end, which must fail its write, not end the test.
        onBrokenPipe_ = std::signal(SIGPIPE, SIG_IGN);
        watcher_ = std::thread([this] { watch(); });
    }
    ~FifoWatch() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        woken_.notify_one();
        watcher_.join();
        std::signal(SIGPIPE, onBrokenPipe_);
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool made() const { return made_; }
    /// Something waited on the FIFO until the watch let it go.
    bool waitedOn() const {
        const std::lock_guard lock(mutex_);
        return waitedOn_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, PATIENCE, [this] { return over_; })) return;
        waitedOn_ = true;
        while (!woken_.wait_for(lock, std::chrono::milliseconds(50), [this] { return over_; })) {
            poke();
        }
    }

    void poke() const {
        std::array<char, 4096> bytes{};
        if (const int writer = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            [[maybe_unused]] const auto written = write(writer, bytes.data(), bytes.size());
            close(writer);
        }
        if (const int reader = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); reader >= 0) {
            [[maybe_unused]] const auto read = ::read(reader, bytes.data(), bytes.size());
            close(reader);
        }
    }

    std::filesystem::path fifo_;
    bool made_ = false;
    void (*onBrokenPipe_)(int) = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable woken_;
    bool over_ = false;
    bool waitedOn_ = false;
    std::thread watcher_;
};

}  // namespace support
