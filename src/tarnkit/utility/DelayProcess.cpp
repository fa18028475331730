/*
 * Links steps into a chain, with ownership running from the last step back to the first.
 */
#include "tarnkit/utility/DelayProcess.h"

#include <algorithm>
#include <limits>

#include "tarnkit/utility/Random.h"

namespace tarnkit {

// Ids start at 1, since `newProcess` answers 0 for a callback run at once.
DelayProcess::DelayProcess(unsigned waitingFrame, std::function<void()> callback)
    : id(Random::rangeUint(1, std::numeric_limits<std::uint32_t>::max())),
      wait(std::max(waitingFrame, 1U)),
      func(std::move(callback)) {}

std::shared_ptr<DelayProcess> DelayProcess::chain(unsigned waitingFrame, std::function<void()> callback) {
    auto successor = std::make_shared<DelayProcess>(waitingFrame, std::move(callback));
    successor->prev = shared_from_this();
    // Weak, because the successor's `prev` already owns this step and a strong link would close a
    // cycle.
    next = successor;
    return successor;
}

void DelayProcess::releaseSuccessor() {
    if (const auto successor = next.lock()) successor->prev = nullptr;
}

}  // namespace tarnkit
