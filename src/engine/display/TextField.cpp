/*
 * Keeps text, spans, style, box and caret in one content value and lays it out on demand. The
 * content setters go through change, which drops the cached visual when a value differs, and
 * visual() builds a new one for drawing, text sizes or the area of a label. The editing switch and
 * limit are just stored for the keyboard code.
 */
#include "engine/display/TextField.h"

#include "engine/render/Markup.h"
#include "engine/render/TextVisual.h"
#include "engine/render/Typesetter.h"

namespace engine {

TextField::TextField(Rect box, TextStyle style, std::string text) : content_{box, style, std::move(text)} {}

void TextField::setText(std::string text) {
    change(content_.text, std::move(text));
    // Old spans belong to the old text and must not style the new one.
    change(content_.spans, {});
}

void TextField::setMarkup(std::string_view markup) {
    MarkedText parsed = parseMarkup(markup);
    change(content_.text, std::move(parsed.text));
    change(content_.spans, std::move(parsed.spans));
}

void TextField::setStyle(const TextStyle& style) {
    change(content_.style, style);
}

void TextField::setBox(const Rect& box) {
    change(content_.box, box);
}

double TextField::textWidth() const {
    return visual()->layout().block.width;
}

double TextField::textHeight() const {
    return visual()->layout().block.height;
}

void TextField::setEditable(bool editable, int maxChars) {
    editable_ = editable;
    maxChars_ = maxChars;
}

void TextField::showCaret(bool shown) {
    change(content_.caret, shown);
}

Rect TextField::measure(const Matrix& transform) const {
    return transform.apply(area());
}

bool TextField::covers(Point local) const {
    return area().contains(local);
}

void TextField::drawContent(DrawList& list, const DrawState& state) const {
    // A focused field without text is still drawn, for its caret.
    if (!content_.text.empty() || content_.caret) list.emplace_back(DrawVisual{visual(), state});
}

template <class T>
void TextField::change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    visual_.reset();
}

const std::shared_ptr<const TextVisual>& TextField::visual() const {
    if (!visual_) visual_ = std::make_shared<TextVisual>(content_);
    return visual_;
}

Rect TextField::area() const {
    // A label needs its layout even to be measured or hit.
    return box().isEmpty() ? visual()->layout().block : box();
}

std::string charactersMissingFromFont(std::string_view text) {
    return missingCharacters(text);
}

}  // namespace engine
