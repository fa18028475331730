/*
 * Shares the indices of a batch between the calling thread and the workers through an atomic
 * counter, and lets idle workers run posted errands. The mutex guards the queue, the slots, the
 * current batch and its tally, but is released while jobs and errands run. There is room for one
 * batch at a time, so `runAll` calls must not overlap.
 */
#include "engine/render/WorkerPool.h"

#include <algorithm>
#include <atomic>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr unsigned MAX_THREADS = 8;

/// Any worker may allocate a raster. With a heap for each thread, every heap would grow to hold the largest scene.
void shareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

// Shared, because a worker may still hold it after `runAll` has returned. Such a worker finds
// `next` at or past `count` and so never touches `job`, a reference that is dead by then.
struct WorkerPool::Batch {
    const std::function<void(std::size_t)>& job;
    std::size_t count;
    std::atomic<std::size_t> next = 0;
    std::size_t finished = 0;
    std::exception_ptr failure;

    Batch(const std::function<void(std::size_t)>& job, std::size_t count) : job(job), count(count) {}
};

WorkerPool::WorkerPool() {
    shareOneHeap();
    // The calling thread counts as one: 16 cores give 7 workers and 3 errand slots. One core, or
    // an unknown number, gives 1 worker and 1 slot.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2U, MAX_THREADS) - 1;
    freeErrandSlots_ = errandSlots_ = std::max(workers / 2, 1U);
    for (unsigned i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

// The workers are joined after this body has released the lock, when `threads_` is destroyed.
// Being declared last, it goes first, while the mutex and queues still exist.
WorkerPool::~WorkerPool() {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    workArrived_.notify_all();
}

void WorkerPool::runAll(std::size_t count, const std::function<void(std::size_t)>& job) {
    const auto batch = std::make_shared<Batch>(job, count);
    std::unique_lock lock(mutex_);
    batch_ = batch;
    lock.unlock();
    if (count > 1) workArrived_.notify_all();
    help(*batch);
    lock.lock();
    batchDone_.wait(lock, [&] { return batch->finished == count; });
    batch_.reset();
    if (batch->failure) std::rethrow_exception(std::move(batch->failure));
}

void WorkerPool::post(std::function<void()> errand) {
    const std::scoped_lock lock(mutex_);
    errands_.push_back(std::move(errand));
    workArrived_.notify_one();
}

bool WorkerPool::isRunningErrands() {
    const std::scoped_lock lock(mutex_);
    return !errands_.empty() || freeErrandSlots_ < errandSlots_;
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A batch goes before errands. One whose indices are all taken is passed over, even if
        // others are still finishing it.
        if (const auto batch = batch_; batch && batch->next < batch->count) {
            lock.unlock();
            help(*batch);
            lock.lock();
        } else if (canStartErrand()) {
            auto errand = std::move(errands_.front());
            errands_.pop_front();
            --freeErrandSlots_;
            lock.unlock();
            errand();
            // Destroys what the errand captured while the lock is free and before its slot is
            // given back.
            errand = nullptr;
            lock.lock();
            ++freeErrandSlots_;
        } else {
            workArrived_.wait(lock);
        }
    }
}

// A failing job does not stop the others. The tally is added once, under the lock, so when
// `runAll` sees the full count, no job is still running.
void WorkerPool::help(Batch& batch) {
    std::size_t finished = 0;
    std::exception_ptr failure;
    for (std::size_t index = batch.next++; index < batch.count; index = batch.next++) {
        try {
            batch.job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        ++finished;
    }
    const std::scoped_lock lock(mutex_);
    if (failure) batch.failure = std::move(failure);
    batch.finished += finished;
    if (batch.finished == batch.count) batchDone_.notify_one();
}

}  // namespace engine
