#pragma once

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// The text on the system clipboard; empty when it holds none.
    virtual std::string text() const = 0;

    /// Replaces what the system clipboard holds with UTF-8 text.
    virtual void setText(const std::string& text) = 0;
};

}  // namespace platform
