#include "engine/art/Artwork.h"

#include <cmath>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "engine/art/ArtError.h"
#include "engine/render/Surface.h"

namespace engine {

namespace {

using Handle = Owned<RsvgHandle, g_object_unref>;

/// Measuring ignores the viewport, but translucent groups allocate one, so it is kept small.
constexpr Rect MEASURING_VIEW{0, 0, 16, 16};
constexpr double MAX_EXTENT = 20'000;

[[noreturn]] void fail(const Artwork::Source& source, GError* error) {
    const std::string message = fmt::format("{}: {}", source.location, error ? error->message : "cannot be rendered");
    g_clear_error(&error);
    throw ArtError(message);
}

/// A handle may be used by one thread only, so each use makes its own; parsing costs less than painting.
Handle open(const Artwork::Source& source, const Rect& view, const std::string& styleSheet) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(font-family="MotoyaLMaru" viewBox="{0} {1} {2} {3}" width="{2}" height="{3}">)"
                    R"(<style>{4}</style><g{5}>{6}</g></svg>)",
                    view.x, view.y, view.width, view.height, styleSheet, source.inherited, source.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) fail(source, error);
    return handle;
}

RsvgRectangle viewport(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Rect measure(const Artwork::Source& source) {
    const Handle handle = open(source, MEASURING_VIEW, "");
    const RsvgRectangle view = viewport(MEASURING_VIEW);
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &view, &ink, nullptr, &error)) fail(source, error);
    if (!(ink.width > 0 && ink.height > 0)) return {};
    if (!(std::abs(ink.x) + ink.width < MAX_EXTENT && std::abs(ink.y) + ink.height < MAX_EXTENT)) {
        throw ArtError(fmt::format("{}: the drawing is too large", source.location));
    }
    const Point corner{std::floor(ink.x), std::floor(ink.y)};
    return {corner.x, corner.y, std::ceil(ink.x + ink.width) - corner.x, std::ceil(ink.y + ink.height) - corner.y};
}

}  // namespace

Rect Artwork::bounds() const {
    const std::scoped_lock lock(mutex_);
    if (!bounds_) bounds_ = measure(source_);
    return *bounds_;
}

void Artwork::paint(Canvas& canvas, const std::string& styleSheet) const {
    // Every translucent group costs a surface as large as the view, so the view is only what the canvas can show.
    // A filter reads beyond that, and needs the whole.
    Rect box = bounds();
    if (source_.markup.find("<filter") == std::string::npos) {
        box = box.intersected(PixelRect::around(clipExtents(canvas.context)).toRect());
    }
    if (box.isEmpty()) return;
    const Handle handle = open(source_, box, styleSheet);
    const RsvgRectangle view = viewport(box);
    // Measuring has shown that the markup renders; what is left to fail is a transform that leaves nothing to see.
    rsvg_handle_render_document(handle.get(), canvas.context, &view, nullptr);
}

}  // namespace engine
