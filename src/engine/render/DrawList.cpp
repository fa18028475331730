/*
 * Reads the flat command list as nested layers: it finds where a layer ends and adds up the box
 * that the commands paint, descending into each layer through `forEachDrawn`. A layer's box is cut
 * by its mask before the halo widens it, because the halo surrounds what the mask leaves.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

double BeginLayer::haloRadius(const Matrix& toPixels) const {
    // The time a halo takes grows with the square of its radius.
    constexpr double MAX_RADIUS = 96;
    const double radius = effects.haloWidth * (toPixels * matrix).largestScale();
    return radius > 0 ? std::min(radius, MAX_RADIUS) : 0;
}

DrawSpan layerContent(DrawSpan commands) {
    // Counts the layer already opened, so inner pairs cancel out and the scan stops at this
    // layer's own end. If there is none, the whole rest is answered.
    int depth = 1;
    const auto end = std::ranges::find_if(commands, [&](const DrawCommand& command) {
        depth += std::holds_alternative<BeginLayer>(command) - std::holds_alternative<EndLayer>(command);
        return depth == 0;
    });
    return {commands.begin(), end};
}

Rect boundsOf(DrawSpan commands, const Matrix& transform) {
    Rect bounds;
    forEachDrawn(
        commands,
        [&](const DrawVisual& drawn) {
            bounds = bounds.united((transform * drawn.state.matrix).apply(drawn.visual->bounds()));
        },
        [&](const BeginLayer& layer, DrawSpan content) {
            const Matrix matrix = transform * layer.matrix;
            // The content gets `transform` and not `matrix`: the visuals carry their own matrices,
            // and the layer's only places its mask and halo.
            Rect inner = boundsOf(content, transform);
            if (layer.effects.mask) inner = inner.intersected(matrix.apply(layer.effects.mask->bounds()));
            // Inflating an empty box would give a halo to a layer that shows nothing.
            if (inner.isEmpty()) return;
            bounds = bounds.united(inner.inflated(layer.haloRadius(transform)));
        });
    return bounds;
}

}  // namespace engine
