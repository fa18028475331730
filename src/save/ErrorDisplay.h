#pragma once

#include <functional>
#include <string>

namespace save {

/// Where the store speaks to the player: a screen when it has stopped, and a passing line while play goes on.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;

    /// Replaces whatever is shown. "<br>" breaks a line of the message; an empty label means no button.
    virtual void show(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) = 0;
    /// One line over the game for a few seconds, which takes no taps.
    virtual void notify(const std::string& line) = 0;
};

}  // namespace save
