#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tarnkit {

/// One step of a `Delay`. Make it with `std::make_shared`.
class DelayProcess : public std::enable_shared_from_this<DelayProcess> {
public:
    /// A wait of 0 counts as 1.
    DelayProcess(unsigned waitingFrame, std::function<void()> callback);

    /// A new step that starts counting once this one has fired.
    std::shared_ptr<DelayProcess> chain(unsigned waitingFrame, std::function<void()> callback);

private:
    friend class Delay;

    void releaseSuccessor();

    std::uint32_t id;
    /// 0 once the step has fired or was removed.
    unsigned wait;
    std::function<void()> func;
    std::shared_ptr<DelayProcess> prev;
    std::weak_ptr<DelayProcess> next;
};

}  // namespace tarnkit
