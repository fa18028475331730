/*
 * Sorts SDL events into runtime input, redraw requests and life cycle signals. Mouse positions are
 * converted to stage coordinates before anything judges them. `isPressed_` ties press, move and
 * release together: a press accepted inside the visible stage starts a drag, which is then
 * followed beyond the edge, held to the view, until the left button is released.
 */
#include "platform/desktop/EventRouter.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Runtime.h"
#include "platform/desktop/DesktopLifecycle.h"
#include "platform/desktop/Window.h"

namespace platform {

EventRouter::EventRouter(Window& window, engine::Runtime& runtime, DesktopLifecycle& lifecycle)
    : window_(window), runtime_(runtime), lifecycle_(lifecycle) {}

void EventRouter::route(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return lifecycle_.close();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_RENDER_DEVICE_RESET: return window_.invalidate();
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_TEXTINPUT: return runtime_.typeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN: return onPress(event.button);
        case SDL_MOUSEBUTTONUP: return onRelease(event.button);
        case SDL_MOUSEMOTION: return onMove(window_.toStage(event.motion.x, event.motion.y));
    }
}

void EventRouter::followTextFocus() {
    const bool isEditing = runtime_.focus() != nullptr;
    // Compares with SDL's own state, so text input is started or stopped only on a change and not
    // on every call.
    if (isEditing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (isEditing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void EventRouter::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return lifecycle_.setMinimised(true);
        // A minimised window may come back maximised, so both events count as its return.
        // `setMinimised` ignores the one that changes nothing.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return lifecycle_.setMinimised(false);
        case SDL_WINDOWEVENT_EXPOSED: return window_.invalidate();
        case SDL_WINDOWEVENT_LEAVE:
            // During a drag the pointer may leave the window and come back; reporting that as
            // leaving would interrupt the drag.
            if (!isPressed_) runtime_.pointerLeave();
            return;
    }
}

void EventRouter::onKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE: return runtime_.pressKey(engine::EditKey::BACKSPACE);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return runtime_.pressKey(engine::EditKey::ENTER);
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key counts as one press of back. Backspace has no such check, so holding
            // it keeps deleting.
            if (!event.repeat) lifecycle_.backKeyPressed.emit();
            return;
    }
}

void EventRouter::onPress(const SDL_MouseButtonEvent& event) {
    const engine::Point point = window_.toStage(event.x, event.y);
    // A rejected press leaves `isPressed_` false, so its release is ignored too and the runtime
    // gets no up without a down.
    if (event.button != SDL_BUTTON_LEFT || !window_.visibleStage().contains(point)) return;
    isPressed_ = true;
    runtime_.pointerDown(point);
}

void EventRouter::onRelease(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || !isPressed_) return;
    isPressed_ = false;
    // Held to the view, so a drag released outside the window still ends at a point on the visible
    // stage.
    runtime_.pointerUp(keptInView(window_.toStage(event.x, event.y)));
    // This id marks mouse events that SDL made from touches. A lifted finger hovers over nothing,
    // whereas a real mouse stays where it is.
    if (event.which == SDL_TOUCH_MOUSEID) runtime_.pointerLeave();
}

void EventRouter::onMove(engine::Point point) {
    if (isPressed_ || window_.visibleStage().contains(point)) {
        runtime_.pointerMove(keptInView(point));
    } else {
        // Without a press, a pointer over the bars counts as being off the stage, so nothing there
        // stays hovered.
        runtime_.pointerLeave();
    }
}

/// A drag slides along the edge as a finger would on a phone, and never reaches what is parked beyond it.
engine::Point EventRouter::keptInView(engine::Point point) const {
    const engine::Rect& view = window_.visibleStage();
    // With x from 0 and `right()` at 640, 700 becomes 639 and -5 becomes 0. The view must be at
    // least one unit wide and high, or the bounds given to std::clamp would cross.
    return {std::clamp(point.x, view.x, view.right() - 1), std::clamp(point.y, view.y, view.bottom() - 1)};
}

}  // namespace platform
