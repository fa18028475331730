#pragma once

#include <functional>
#include <string>

namespace save {

/// Where the store tells the player that it has stopped.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;

    /// Replaces whatever is shown. "<br>" breaks a line of the message; an empty label means no button.
    virtual void show(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) = 0;
};

}  // namespace save
