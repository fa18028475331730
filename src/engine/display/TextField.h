#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/TextStyle.h"

namespace engine {

/// Japanese text in a box, by which it is measured and hit.
class TextField : public DisplayObject {
public:
    explicit TextField(Rect box, TextStyle style = {}, std::string text = "");

    const std::string& text() const { return text_; }
    /// "\n" breaks a line.
    void setText(std::string text);
    /// Text with <br>, <b> and <font size="30" color="#ff0000">; other tags are dropped.
    void setMarkup(std::string_view markup);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    const Rect& box() const { return box_; }
    void setBox(const Rect& box);
    /// The size of the laid-out text.
    double textWidth() const;
    double textHeight() const;

    /// A tap gives an editable field the keyboard. `maxChars` 0 sets no limit.
    void setEditable(bool editable, int maxChars = 0);
    bool isEditable() const { return editable_; }

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Rect box_;
    TextStyle style_;
    std::string text_;
    bool editable_ = false;
};

/// The characters of `text` that the game's font cannot show.
std::string charactersMissingFromFont(std::string_view text);

}  // namespace engine
