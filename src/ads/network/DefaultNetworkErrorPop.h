#pragma once

#include "engine/display/Clip.h"

namespace ads {

/// Tells the player that the network is down. It is open for as long as it has a parent.
class DefaultNetworkErrorPop final : public engine::Clip {
public:
    explicit DefaultNetworkErrorPop(std::function<void()> onClose) : Clip("DefaultNetworkErrorPop") {
        closeButton_ =
            clip("mc_closeBtn").onPointer([this, onClose = std::move(onClose)](const engine::PointerEvent& event) {
                if (event.type != engine::PointerType::RELEASE) return;
                removeFromParent();
                onClose();
            });
    }

    bool isOpen() const { return parent() != nullptr; }

private:
    engine::Subscription closeButton_;
};

}  // namespace ads
