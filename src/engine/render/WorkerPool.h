#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that help one owner with its work, and run errands when it has none for them. They sleep in between.
class WorkerPool {
public:
    WorkerPool();
    /// Waits for the errands under way and drops the rest.
    ~WorkerPool();

    /// Runs `job(0)` to `job(count - 1)` here and on every free worker. When all are done, rethrows a failure of
    /// theirs.
    void runAll(std::size_t count, const std::function<void(std::size_t)>& job);
    /// Runs `errand` some time later. It must not throw. Errands never occupy more than half of the workers.
    void post(std::function<void()> errand);
    /// Whether errands are waiting or under way.
    bool isRunningErrands();

private:
    struct Batch;

    void work();
    void help(Batch& batch);
    bool canStartErrand() const { return !errands_.empty() && freeErrandSlots_ > 0; }

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable batchDone_;
    std::shared_ptr<Batch> batch_;
    std::deque<std::function<void()>> errands_;
    unsigned freeErrandSlots_ = 0;
    unsigned errandSlots_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
