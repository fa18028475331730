/*
 * Plays a curtain along one timeline and reads its state from the current frame. `startFadeOut`
 * begins the closing and a watch on every frame, `keepFadeOut` holds it, and `startFadeIn` leaves
 * a callback that the watch runs at the last frame.
 */
#include "shell/BaseLoading.h"

#include <utility>

#include "engine/Runtime.h"

namespace shell {

namespace {

// The curtain closes over frames 2 to 10, is held on 11 and opens from there to 18.
constexpr int CLOSING_FRAME = 2;
constexpr int CLOSED_FRAME = 10;
constexpr int HELD_FRAME = 11;
constexpr int OPEN_FRAME = 18;

constexpr int LOADING_PANEL_FRAME = 1;
constexpr int NOTICE_PANEL_FRAME = 2;

constexpr double PARKED_X = -3000;
constexpr engine::Point STAGE_CENTRE{320, 560};

}  // namespace

BaseLoading::BaseLoading(std::string_view symbolName) : Clip(symbolName) {
    stop();
    hide();
    setX(PARKED_X);
}

void BaseLoading::startFadeOut() {
    onFadeOutStart();
    gotoAndPlay(CLOSING_FRAME);
    setPosition(STAGE_CENTRE);
    show();
}

void BaseLoading::keepFadeOut() {
    gotoAndStop(HELD_FRAME);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
    onFadeInStart(std::move(callback));
    gotoAndPlay(HELD_FRAME);
}

// Goes by the frame number alone, so frame 1 counts as well.
bool BaseLoading::isFadingOut() const {
    return currentFrame() < CLOSED_FRAME;
}

bool BaseLoading::isFinishedFadeOut() const {
    return currentFrame() == CLOSED_FRAME;
}

bool BaseLoading::isFinishedFadeIn() const {
    return currentFrame() == OPEN_FRAME;
}

// Needs `setup` first, as `inner_` starts as null.
void BaseLoading::changeToLoading() {
    inner_->gotoAndStop(LOADING_PANEL_FRAME);
}

void BaseLoading::changeToPreInter() {
    inner_->gotoAndStop(NOTICE_PANEL_FRAME);
}

void BaseLoading::onFadeOutStart() {
    watch_ = engine::Runtime::current().onFrame([this] { watch(); });
}

void BaseLoading::onFadeInStart(std::function<void()> callback) {
    opened_ = std::move(callback);
}

void BaseLoading::watch() {
    if (!isFinishedFadeIn()) return;
    // The watch ends and `opened_` is emptied before the callback runs, so a callback that starts
    // the next fade keeps its new watch and its new callback.
    watch_.cancel();
    if (const auto callback = std::exchange(opened_, nullptr)) callback();
}

}  // namespace shell
