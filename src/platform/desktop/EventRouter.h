#pragma once

#include "engine/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace engine {
class Runtime;
}

namespace platform {

class DesktopLifecycle;
class Window;

/// Turns the window's events into the runtime's input and the app's life cycle.
/// The first finger on a touch screen arrives as the mouse. The bars beside the stage take no presses.
class EventRouter {
public:
    EventRouter(Window& window, engine::Runtime& runtime, DesktopLifecycle& lifecycle);

    void route(const SDL_Event& event);

    /// Keeps the input method and the on-screen keyboard away unless a field is being edited.
    void followTextFocus();

private:
    void onWindow(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onPress(const SDL_MouseButtonEvent& event);
    void onRelease(const SDL_MouseButtonEvent& event);
    void onMove(engine::Point point);
    engine::Point keptInView(engine::Point point) const;

    Window& window_;
    engine::Runtime& runtime_;
    DesktopLifecycle& lifecycle_;
    bool isPressed_ = false;
};

}  // namespace platform
