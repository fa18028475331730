/*
 * Counts queued steps down by one on each tick and runs a step's callback when its count reaches
 * 0. A chained step waits until its predecessor has fired or been removed.
 */
#include "tarnkit/utility/Delay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Runtime.h"

namespace tarnkit {

Delay::Delay(bool standalone, bool debugLog) : BaseClass("Delay", debugLog) {
    if (standalone) ticking_ = engine::Runtime::current().onFrame([this] { playLoop(); });
}

std::uint32_t Delay::newProcess(unsigned waitFrame, std::function<void()> callback) {
    requireUsable("newProcess");
    if (waitFrame == 0) {
        callback();
        return 0;
    }
    return queue_.emplace_back(std::make_shared<DelayProcess>(waitFrame, std::move(callback)))->id;
}

std::vector<std::uint32_t> Delay::pushProcess(std::shared_ptr<DelayProcess> process) {
    requireUsable("pushProcess");
    std::vector<std::uint32_t> ids;
    // Puts successors ahead of their predecessors, so one released during a tick has already been
    // passed and first counts on the next.
    for (; process; process = process->prev) {
        queue_.push_back(process);
        ids.push_back(process->id);
    }
    return ids;
}

void Delay::removeProcesses(const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) {
        const auto found = std::ranges::find(queue_, id, [](const auto& step) { return step->id; });
        // Skips steps that are already gone, and the id 0, which no step has.
        if (found == queue_.end()) continue;
        // Only marked, because a tick may be walking the queue.
        (*found)->wait = 0;
        (*found)->releaseSuccessor();
    }
}

void Delay::playLoop() {
    const engine::Weak<Delay> alive(*this);
    // The size is read anew each round, because a callback may add steps or clear the queue.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const auto step = queue_[i];
        // A wait of 2 becomes 1 on the first tick and fires on the second.
        if (step->prev || step->wait == 0 || --step->wait > 0) continue;
        step->releaseSuccessor();
        if (const auto callback = std::exchange(step->func, nullptr)) callback();
        // Once the callback has destroyed the delay, no member may be touched.
        if (!alive) return;
    }
    std::erase_if(queue_, [](const auto& step) { return step->wait == 0; });
}

void Delay::dispose() {
    ticking_.cancel();
    queue_.clear();
    disposed_ = true;
}

void Delay::requireUsable(std::string_view operation) const {
    if (disposed_) {
        throw std::logic_error(std::string(operation) + "() @ おそらく DelayProvider はすでに dispose されている。");
    }
}

}  // namespace tarnkit
