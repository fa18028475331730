#pragma once

#include <string_view>

#include "engine/Weak.h"

namespace engine {

class Container;
class DisplayObject;
class TextField;

/// Knows which editable field has the keyboard, and edits it at the end of its text.
class KeyboardFocus {
public:
    explicit KeyboardFocus(const Container& stage) : stage_(stage) {}

    /// Null as well while the field is hidden, off the stage or no longer editable.
    TextField* field() const;

    /// A tap on an editable field gives it the keyboard; any other takes the keyboard away.
    void tap(DisplayObject* content);
    void clear();
    /// Lets go of a field that can no longer be typed into, so that it does not come back with the keyboard.
    void dropIfUnusable();

    /// Appends what fits of `text`, without its control characters.
    void type(std::string_view text) const;
    void eraseLastCharacter() const;

private:
    const Container& stage_;
    Weak<TextField> field_;
};

}  // namespace engine
