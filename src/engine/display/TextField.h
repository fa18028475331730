#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/TextContent.h"

namespace engine {

class TextVisual;

/// Japanese text in a box, by which it is measured and hit. With an empty box it is a free-standing label, aligned
/// about the box's corner and measured by its lines.
class TextField : public DisplayObject {
public:
    explicit TextField(Rect box, TextStyle style = {}, std::string text = "");

    const std::string& text() const { return content_.text; }
    /// "\n" breaks a line.
    void setText(std::string text);
    /// Text with <br>, <b> and <font size="30" color="#ff0000">; other tags are dropped.
    void setMarkup(std::string_view markup);

    const TextStyle& style() const { return content_.style; }
    void setStyle(const TextStyle& style);
    const Rect& box() const { return content_.box; }
    void setBox(const Rect& box);
    /// The size of the laid-out text.
    double textWidth() const;
    double textHeight() const;

    /// A tap gives an editable field the keyboard. `maxChars` 0 sets no limit.
    void setEditable(bool editable, int maxChars = 0);
    bool isEditable() const { return editable_; }
    int maxChars() const { return maxChars_; }

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    friend class KeyboardFocus;

    void showCaret(bool shown);
    /// Setting what is already there keeps the visual, and with it the renderer's raster.
    template <class T>
    void change(T& property, T value);
    const std::shared_ptr<const TextVisual>& visual() const;
    Rect area() const;

    TextContent content_;
    mutable std::shared_ptr<const TextVisual> visual_;
    bool editable_ = false;
    int maxChars_ = 0;
};

/// The characters of `text` that the game's font cannot show.
std::string charactersMissingFromFont(std::string_view text);

}  // namespace engine
