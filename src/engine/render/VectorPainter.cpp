/*
 * Paints a draw list directly through cairo, recursing into layers. A visual without a colour
 * change goes straight to the canvas, while recoloured visuals and layers are first composed on a
 * `Sheet` of device pixels, filtered there and then laid onto the canvas. Sheets cover only the
 * pixels that can show, so their cost follows the visible area.
 */
#include "engine/render/VectorPainter.h"

#include "engine/render/Filters.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

/// The pixels that the context's clip leaves open.
PixelRect openPixels(cairo_t* context) {
    const SavedState saved(context);
    // Under the identity matrix, the clip's extents come out in device pixels rather than in the
    // visual's units.
    cairo_identity_matrix(context);
    return PixelRect::around(clipExtents(context));
}

/// Pixels on which something is composed and filtered before it goes to the canvas.
class Sheet {
public:
    Sheet(const PixelRect& area, const Matrix& toPixels)
        : origin_{static_cast<double>(area.x), static_cast<double>(area.y)},
          image_(Image::transparent(area.width, area.height)),
          surface_(image_, origin_),
          usable_(!area.isEmpty() && transform(canvas_.context, toPixels)) {}

    bool isUsable() const { return usable_; }
    Canvas& canvas() { return canvas_; }
    Image& image() { return image_; }

    void paintOnto(cairo_t* context, double alpha) const {
        const SavedState saved(context);
        // The sheet already holds device pixels, so it is laid down without any further transform.
        cairo_identity_matrix(context);
        cairo_set_source_surface(context, wrapImage(image_).get(), origin_.x, origin_.y);
        cairo_paint_with_alpha(context, alpha);
    }

private:
    Point origin_;
    Image image_;
    Surface surface_;
    Canvas canvas_{surface_.context()};
    bool usable_;
};

void paintPlain(Canvas& canvas, const DrawVisual& command) {
    const SavedState saved(canvas.context);
    if (transform(canvas.context, command.state.matrix)) command.visual->paint(canvas);
}

void paintVisual(Canvas& canvas, const DrawVisual& command) {
    const Matrix toPixels = currentMatrix(canvas.context);
    const PixelRect area = PixelRect::around((toPixels * command.state.matrix).apply(command.visual->bounds()))
                               .intersected(openPixels(canvas.context));
    if (area.isEmpty()) return;
    // Recolouring works on whole pixels, so it needs a sheet of its own, where nothing painted
    // earlier is touched.
    if (command.state.color == ColorTransform{}) return paintPlain(canvas, command);
    Sheet sheet(area, toPixels);
    if (!sheet.isUsable()) return;
    paintPlain(sheet.canvas(), command);
    recolor(sheet.image().pixels, command.state.color);
    sheet.paintOnto(canvas.context, 1);
}

// The order of the effects matters: the mask cuts the content first, so the halo follows the
// masked shape, and the layer's alpha fades content and halo together. With a halo radius of 10
// and a clip ending at 100, content is kept up to 110.
void paintLayer(Canvas& canvas, const BeginLayer& layer, DrawSpan content) {
    const Effects& effects = layer.effects;
    const Matrix toPixels = currentMatrix(canvas.context);
    const double haloRadius = layer.haloRadius(toPixels);
    // Content just outside the clip still throws its halo inside.
    const PixelRect area =
        PixelRect::around(boundsOf(content, toPixels).inflated(haloRadius))
            .intersected(PixelRect::around(openPixels(canvas.context).toRect().inflated(haloRadius)));
    Sheet sheet(area, toPixels);
    if (!sheet.isUsable()) return;
    paintVectors(sheet.canvas(), content);
    if (effects.mask) {
        // It covers the same area as the sheet, so the two images match pixel by pixel.
        Sheet stencil(area, toPixels * layer.matrix);
        if (stencil.isUsable()) effects.mask->paintShape(stencil.canvas());
        applyMask(sheet.image().pixels, stencil.image().pixels.data());
    }
    if (effects.saturation != 1) saturate(sheet.image().pixels, effects.saturation);
    if (haloRadius > 0) addHalo(sheet.image(), haloRadius, effects.haloColor);
    sheet.paintOnto(canvas.context, layer.alpha);
}

}  // namespace

void paintVectors(Canvas& canvas, DrawSpan commands) {
    forEachDrawn(
        commands, [&](const DrawVisual& visual) { paintVisual(canvas, visual); },
        [&](const BeginLayer& layer, DrawSpan content) { paintLayer(canvas, layer, content); });
}

}  // namespace engine
