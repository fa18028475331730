/*
 * Steers a close-up by its clip's frames, with the backdrop's visibility marking the scene as
 * covered.
 */
#include "stage/ZoomView.h"

#include "tarnkit/utility/McUtil.h"

namespace stage {

ZoomView::ZoomView(Clip& view, Clip& backdrop, std::string restLabel)
    : view_(view), backdrop_(backdrop), restLabel_(std::move(restLabel)) {
    backdrop_.hide();
}

void ZoomView::open() {
    tarnkit::McUtil::enableTap(view_);
    backdrop_.show();
    view_.show();
    view_.gotoAndPlay(2);
}

bool ZoomView::finishClosing() {
    // The clip wraps round to frame 1 afterwards, so a skipped frame misses the end.
    if (!view_.visible() || !view_.isOnLastFrame()) return false;
    backdrop_.hide();
    return true;
}

}  // namespace stage
