#pragma once

#include <vector>

#include "engine/Subscription.h"
#include "engine/Weak.h"
#include "tarnkit/core/BaseClass.h"
#include "tarnkit/core/IFDisposable.h"
#include "tarnkit/utility/DelayProcess.h"

namespace tarnkit {

/// Runs callbacks after a number of ticks. A callback may queue steps, remove steps, and dispose or destroy the delay.
class Delay final : public BaseClass, public IFDisposable, public engine::Watchable {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// A standalone delay ticks on every frame; any other when its owner calls `playLoop`.
    explicit Delay(bool standalone = true, bool debugLog = false);

    /// Runs `callback` on the `waitFrame`-th tick, counting a tick that is under way, and answers the step's id.
    /// With a wait of 0 it runs at once and the id is 0. Throws `std::logic_error` after `dispose`.
    std::uint32_t newProcess(unsigned waitFrame, std::function<void()> callback);
    /// Queues a chain by its last step and answers the ids, last step first. Throws as `newProcess` does.
    std::vector<std::uint32_t> pushProcess(std::shared_ptr<DelayProcess> process);
    /// The successor of a removed step starts counting.
    void removeProcesses(const std::vector<std::uint32_t>& ids);

    void playLoop();
    void dispose() override;

private:
    void requireUsable(std::string_view operation) const;

    std::vector<std::shared_ptr<DelayProcess>> queue_;
    engine::Subscription ticking_;
    bool disposed_ = false;
};

}  // namespace tarnkit
