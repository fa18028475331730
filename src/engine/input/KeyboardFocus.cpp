/*
 * Edits the end of a field's UTF-8 text, counting characters rather than bytes. The field is held
 * weakly, and both edits ask field() first, so they do nothing once it is unusable.
 */
#include "engine/input/KeyboardFocus.h"

#include <algorithm>

#include "engine/display/Container.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

bool startsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx; of E3 81 82, one character, just E3 counts.
    return (byte & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return (byte & 0xE0) == 0 || byte == 0x7F;
}

}  // namespace

TextField* KeyboardFocus::field() const {
    TextField* field = field_.get();
    return field && field->isEditable() && field->isShown() && stage_.contains(*field) ? field : nullptr;
}

void KeyboardFocus::tap(DisplayObject* content) {
    // Clearing first takes the caret from the previous field, whatever was tapped.
    clear();
    if (auto* field = dynamic_cast<TextField*>(content); field && field->isEditable()) {
        field_ = *field;
        field->showCaret(true);
    }
}

void KeyboardFocus::clear() {
    if (field_) field_->showCaret(false);
    field_ = {};
}

void KeyboardFocus::dropIfUnusable() {
    if (!field()) clear();
}

void KeyboardFocus::type(std::string_view text) const {
    TextField* target = field();
    if (!target) return;
    std::string edited = target->text();
    auto length = std::ranges::count_if(edited, startsCharacter);
    for (const char byte : text) {
        if (isControl(byte)) continue;
        // The limit is tested at a character's first byte, so none is cut in half.
        if (startsCharacter(byte) && ++length > target->maxChars() && target->maxChars() > 0) break;
        edited += byte;
    }
    target->setText(std::move(edited));
}

void KeyboardFocus::eraseLastCharacter() const {
    TextField* target = field();
    if (!target) return;
    const std::string& text = target->text();
    const auto last = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    // The reverse iterator's base lies one past the first byte found, hence the -1.
    target->setText(last == text.rend() ? "" : std::string(text.begin(), last.base() - 1));
}

}  // namespace engine
