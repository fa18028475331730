#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/PointerHandler.h"

namespace shell {

class Main;

/// Turns clips into buttons. A button shrinks while it is pressed; on the release its handler runs and then its sound
/// plays. A press within 100 ms of the last accepted one, or of the registration, is refused.
class ButtonManager {
public:
    static constexpr int NO_KEY = 99999;
    /// The press scale of all the game's buttons.
    static constexpr double PRESS_SCALE = 0.9;
    static constexpr const char* DEFAULT_SOUND = "SE_BUTTON";

    explicit ButtonManager(Main& main);
    ~ButtonManager();

    /// The button's art must be centred on its origin. `MyClickManager::getKey` of the handler's event gives `key`.
    void addEventListenerDownUp(engine::Container& button, PointerHandler handler, double pressScale = 1,
                                int key = NO_KEY);
    /// "" makes the button silent. Registering resets the sound, so call this afterwards.
    void changeSoundEfect(engine::Container& button, std::string soundName = DEFAULT_SOUND);

    /// Forgets `target`, if it is a button, and every button and pointer handler below it.
    void removeEventListenerAll(engine::Container& target);
    /// Ignores a clip that is not a button.
    void removeEventListenerSingle(engine::Container& button);

private:
    struct Button;

    Button* find(const engine::Container* button) const;
    void press(Button& button) const;
    void release(Button& button, const engine::PointerEvent& event) const;

    Main& main_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace shell
