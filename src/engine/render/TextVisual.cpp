/*
 * Typesets a text on first need and paints its runs as vector paths, outlines before letters.
 * `layout` keeps the result for later calls, and `paint` restores the context when it returns.
 */
#include "engine/render/TextVisual.h"

#include "engine/render/Surface.h"

namespace engine {
namespace {

/// Paints a run's letters grown by `reach` on every side.
void paintRun(cairo_t* context, const TextLayout::Run& run, Color color, double reach) {
    // Fill and stroke overlap, so a translucent colour is applied to both at once.
    const bool grouped = reach > 0 && color.alpha < 255;
    if (grouped) cairo_push_group(context);
    // Inside a group the colour is opaque; its alpha is applied once to the finished group.
    setSourceColor(context, grouped ? Color{color.red, color.green, color.blue} : color);
    cairo_append_path(context, run.path.get());
    if (reach > 0) {
        // A stroke is centred on the path, so only half its width reaches outwards.
        cairo_set_line_width(context, 2 * reach);
        cairo_stroke_preserve(context);
    }
    // Filling also clears the path, so the next run starts afresh.
    cairo_fill(context);
    if (grouped) {
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, color.alpha / 255.0);
    }
}

}  // namespace

const TextLayout& TextVisual::layout() const {
    // Threads that arrive together wait for one layout; if `typeset` throws, the next call tries
    // again.
    std::call_once(laidOut_, [this] { layout_ = typeset(content_); });
    return layout_;
}

void TextVisual::paint(Canvas& canvas) const {
    const TextLayout& text = layout();
    const TextStyle& style = content_.style;
    const SavedState saved(canvas.context);
    if (!transform(canvas.context, text.toField)) return;
    cairo_set_line_join(canvas.context, CAIRO_LINE_JOIN_ROUND);
    if (style.outlineWidth > 0) {
        // All outlines come first, so none covers a neighbouring run's letters.
        for (const auto& run : text.runs) {
            paintRun(canvas.context, run, style.outlineColor, run.boldReach + style.outlineWidth);
        }
    }
    for (const auto& run : text.runs) {
        paintRun(canvas.context, run, run.color, run.boldReach);
    }
}

}  // namespace engine
