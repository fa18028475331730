#pragma once

#include "engine/display/Clip.h"
#include "platform/Signal.h"

namespace ads {

/// Tells the player that the network is down.
class DefaultNetworkErrorPop final : public engine::Clip {
public:
    DefaultNetworkErrorPop() : Clip("DefaultNetworkErrorPop") {}

    void open(engine::Point position = {});
    /// Does what its button does, and takes it from its parent.
    void close();
    bool isOpen() const { return closeButton_.isActive(); }

    /// The functions are called in the order in which they were added. Dropping the handle removes one.
    platform::Subscription addOnOpenFunction(std::function<void()> function) {
        return opened_.connect(std::move(function));
    }
    platform::Subscription addOnCloseFunction(std::function<void()> function) {
        return closed_.connect(std::move(function));
    }

private:
    platform::Signal<> opened_;
    platform::Signal<> closed_;
    engine::Subscription closeButton_;
};

}  // namespace ads
