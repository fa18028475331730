/*
 * Turns a text into glyph outlines with pango and cairo, and tells which characters the font
 * lacks. `typeset` holds the font's lock while a `Paragraphs` lays the text out, shrinks it if
 * asked and copies the letters' paths into a `TextLayout`. Paths are recorded at full size, and
 * the scale goes into `toField` alone, so shrinking needs no second pass over the glyphs. The lock
 * must outlive every pango object made under it, which is why it is declared first wherever it is
 * taken.
 */
#include "engine/render/Typesetter.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <pango/pangocairo.h>

#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr const char* FONT_FAMILY = "MotoyaLMaru";
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;
/// As fractions of the size of the letters.
constexpr double BOLD_REACH = 0.022;
constexpr double CARET_WIDTH = 0.07;
/// Wrapped text that overflows is tried again this much smaller, down to a limit.
constexpr double SHRINK_STEP = 0.95;
constexpr double MIN_WRAP_SCALE = 0.25;

template <class T>
using GlibPtr = Owned<T, g_object_unref>;

/// The one font. Pango is not thread-safe, so it is used only while a `Lock` lives.
class Font {
public:
    // Holding one is the only way to reach the context. `font_` is declared before `lock_` because
    // the mutex to be locked lives in the font.
    class Lock {
    public:
        PangoContext* context() const { return font_.context_.get(); }

    private:
        Font& font_ = instance();
        std::scoped_lock<std::mutex> lock_{font_.mutex_};
    };

private:
    static Font& instance() {
        static Font font;
        return font;
    }

    // The members are initialised before this body runs, and `map_` stands before `context_`
    // because the context is created from it.
    Font() {
        // Unhinted outlines keep their proportions at every scale.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
        pango_context_set_language(context_.get(), pango_language_from_string("ja"));
        const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
        pango_font_description_set_family(description.get(), FONT_FAMILY);
        pango_font_description_set_absolute_size(description.get(), pango_units_from_double(TextStyle().size));
        pango_context_set_font_description(context_.get(), description.get());
    }

    std::mutex mutex_;
    GlibPtr<PangoFontMap> map_{pango_cairo_font_map_new()};
    GlibPtr<PangoContext> context_{pango_font_map_create_context(map_.get())};
};

// The early return matters: an empty view may carry a null pointer, which GLib refuses. The result
// is copied into a string before `Owned` frees GLib's buffer.
std::string validUtf8(std::string_view text) {
    if (text.empty()) return {};
    return Owned<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

// The share of the spare room that goes before the text: with 80 units to spare, centred text
// starts 40 in.
double fractionOf(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5 : 1;
}

double fractionOf(VerticalAlign align) {
    return align == VerticalAlign::TOP ? 0 : align == VerticalAlign::MIDDLE ? 0.5 : 1;
}

/// One text in pango's hands. It is always laid out at full size; shrinking scales the result.
class Paragraphs {
public:
    Paragraphs(const TextContent& content, PangoContext* context)
        : content_(content), style_(content.style), layout_(pango_layout_new(context)) {
        setText();
        setAttributes();
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        fit();
    }

    // The spare room may be negative or the box empty. In a box of width 0, centred text 120 wide
    // starts 60 left of the box's x, so the box acts as an anchor.
    TextLayout outlines() const {
        const Rect& box = content_.box;
        TextLayout result;
        result.block = {box.x + (box.width - width_ * scale_) * fractionOf(style_.align),
                        box.y + (box.height - height_ * scale_) * fractionOf(style_.verticalAlign), width_ * scale_,
                        height_ * scale_};
        result.toField = Matrix::compose({result.block.x, result.block.y}, scale_, scale_, 0);

        // Cairo drops glyphs that lie far outside a surface, even from a path, so this one has no edges.
        const CairoSurface boundless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(boundless.get()));
        for (const Line& line : lines_) {
            // Lines are aligned within the widest line, and `block` has already aligned that one
            // within the box.
            Point pen{(width_ - line.width) * fractionOf(style_.align), line.baseline};
            for (const GSList* node = line.source->runs; node; node = node->next) {
                pen.x += addRun(result, context.get(), *static_cast<const PangoGlyphItem*>(node->data), pen);
            }
            if (content_.caret && &line == &lines_.back()) addCaret(result, context.get(), pen.x, line);
        }
        return result;
    }

private:
    // `source` belongs to the pango layout and holds only until the lines are broken again.
    struct Line {
        const PangoLayoutLine* source;
        double top;
        double baseline;
        double width;
        double height;
    };

    /// Bad bytes are replaced span by span, which keeps the spans on their characters.
    void setText() {
        spans_ = content_.spans.empty() ? std::vector<TextSpan>(1) : content_.spans;
        std::string text;
        for (std::size_t i = 0; i < spans_.size(); ++i) {
            // The span's start changes from an offset in the given text to one in the repaired
            // text. The next span's start is still the old one when `end` reads it. If a first
            // span of two bytes holds one bad byte, the replacement character takes three, and the
            // second span moves from 2 to 4.
            const std::size_t start = std::exchange(spans_[i].start, text.size());
            const std::size_t end = i + 1 < spans_.size() ? spans_[i + 1].start : content_.text.size();
            text += validUtf8(std::string_view(content_.text).substr(start, end - start));
        }
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
    }

    void setAttributes() {
        const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        // An attribute reaches to the end of the text unless told otherwise, and
        // `pango_attr_list_change` overrides earlier ones of its type. Each span's size therefore
        // holds until the next span begins. The list takes ownership of the attribute.
        const auto add = [&](PangoAttribute* attribute, std::size_t start = 0) {
            attribute->start_index = static_cast<guint>(start);
            pango_attr_list_change(list.get(), attribute);
        };
        // Without fallback, a character that the font lacks is not borrowed from another font.
        add(pango_attr_fallback_new(FALSE));
        add(pango_attr_insert_hyphens_new(FALSE));
        add(pango_attr_letter_spacing_new(pango_units_from_double(style_.letterSpacing)));
        guint16 serial = 0;
        for (const TextSpan& span : spans_) {
            // The serial colour is never painted. It only keeps a run from crossing spans, since
            // `addRun` picks a single colour and weight for a whole run.
            add(pango_attr_size_new_absolute(pango_units_from_double(sizeOf(span))), span.start);
            // A colour that no neighbour has makes pango end its run where the span ends.
            add(pango_attr_foreground_new(serial++, 0, 0), span.start);
        }
        pango_layout_set_attributes(layout_.get(), list.get());
    }

    // Wrapped text is broken anew at 0.95, 0.9025 and so on, because a smaller scale fits more
    // letters on a line and may need fewer lines. The loop ends once the lines fit, or after 28
    // steps, when the scale has passed 0.25. The last assignment then fits the lines as they
    // stand, so the scale may rise a little again or, past the limit, fall further.
    void fit() {
        const bool wraps = style_.wrap && content_.box.width > 0;
        breakLines(wraps);
        if (!style_.shrinkToFit) return;
        while (wraps && scale_ > largestScale() && scale_ > MIN_WRAP_SCALE) {
            scale_ *= SHRINK_STEP;
            breakLines(wraps);
        }
        scale_ = largestScale();
    }

    /// The scale, at most 1, at which the lines as they are broken now fill the box.
    double largestScale() const {
        // A side of the box that is zero or negative sets no limit. Text 400 wide in room for 200
        // gives 0.5.
        const auto limit = [](double room, double needed) { return room > 0 && needed > room ? room / needed : 1; };
        return std::min(limit(content_.box.width, width_), limit(content_.box.height, height_));
    }

    void breakLines(bool wraps) {
        // The width is divided by the scale because the layout stays at full size: at scale 0.5, a
        // box 200 wide holds lines of 400. A width of -1 turns wrapping off.
        pango_layout_set_width(layout_.get(), wraps ? pango_units_from_double(content_.box.width / scale_) : -1);
        lines_.clear();
        width_ = 0;
        double top = 0;
        for (const GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
            auto* source = static_cast<PangoLayoutLine*>(node->data);
            PangoRectangle extents;
            pango_layout_line_get_extents(source, nullptr, &extents);
            const Line& line =
                lines_.emplace_back(Line{source, top, top - pango_units_to_double(extents.y),
                                         pango_units_to_double(extents.width), pango_units_to_double(extents.height)});
            width_ = std::max(width_, line.width);
            height_ = top + line.height;
            top += line.height * style_.lineHeight;
        }
    }

    /// Answers the run's width.
    double addRun(TextLayout& result, cairo_t* context, const PangoGlyphItem& run, Point pen) const {
        const auto offset = static_cast<std::size_t>(run.item->offset);
        // The last span that starts at or before the run. There is always one, since `setText`
        // puts the first span at 0, but the starts must ascend.
        const TextSpan& span = *std::prev(std::ranges::upper_bound(spans_, offset, {}, &TextSpan::start));
        cairo_move_to(context, pen.x, pen.y);
        pango_cairo_glyph_string_path(context, run.item->analysis.font, run.glyphs);
        takePath(result, context, span.color.value_or(style_.color),
                 span.bold || style_.bold ? sizeOf(span) * BOLD_REACH : 0);
        return pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }

    void addCaret(TextLayout& result, cairo_t* context, double x, const Line& line) const {
        cairo_rectangle(context, x, line.top, line.height * CARET_WIDTH, line.height);
        takePath(result, context, style_.color, 0);
    }

    void takePath(TextLayout& result, cairo_t* context, Color color, double boldReach) const {
        double left, top, right, bottom;
        cairo_path_extents(context, &left, &top, &right, &bottom);
        // Spaces have no outline and leave no run, though `addRun` still counts their width.
        if (const Rect ink{left, top, right - left, bottom - top}; !ink.isEmpty()) {
            result.runs.push_back({{cairo_copy_path(context), cairo_path_destroy}, color, boldReach});
            // The reach is added before `toField` applies, so bold and outline shrink with the
            // letters.
            const double reach = boldReach + std::max(style_.outlineWidth, 0.0);
            result.ink = result.ink.united(result.toField.apply(ink.inflated(reach)));
        }
        // Cleared even when nothing was kept, or the next run would include this one's path.
        cairo_new_path(context);
    }

    double sizeOf(const TextSpan& span) const {
        return std::clamp(span.size.value_or(style_.size), MIN_SIZE, MAX_SIZE);
    }

    const TextContent& content_;
    const TextStyle& style_;
    GlibPtr<PangoLayout> layout_;
    std::vector<TextSpan> spans_;
    std::vector<Line> lines_;
    double width_ = 0;
    double height_ = 0;
    double scale_ = 1;
};

}  // namespace

TextLayout typeset(const TextContent& content) {
    const Font::Lock font;
    return Paragraphs(content, font.context()).outlines();
}

// Control characters such as line breaks never count as missing. If no font can be loaded, every
// other character does.
std::string missingCharacters(std::string_view text) {
    const Font::Lock font;
    const GlibPtr<PangoFont> face(
        pango_context_load_font(font.context(), pango_context_get_font_description(font.context())));
    const std::string valid = validUtf8(text);
    std::string missing;
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        if (g_unichar_iscntrl(code) || (face && pango_font_has_char(face.get(), code))) continue;
        const std::string_view character(at, g_utf8_next_char(at));
        // A plain byte search is enough, because in UTF-8 no character's bytes occur inside
        // another's.
        if (missing.find(character) == std::string::npos) missing += character;
    }
    return missing;
}

}  // namespace engine
