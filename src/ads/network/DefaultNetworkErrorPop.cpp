/*
 * Opens and closes the pop around closeButton_, whose subscription doubles as the open flag, so
 * closing twice emits just once.
 */
#include "ads/network/DefaultNetworkErrorPop.h"

namespace ads {

void DefaultNetworkErrorPop::open(engine::Point position) {
    closeButton_ = clip("mc_closeBtn").onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::RELEASE) close();
    });
    setPosition(position);
    show();
    opened_.emit();
}

void DefaultNetworkErrorPop::close() {
    if (!isOpen()) return;
    closeButton_.cancel();
    hide();
    closed_.emit();
    removeFromParent();
}

}  // namespace ads
