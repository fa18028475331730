/*
 * Replays its draw list as vectors under a clip to its box, then restores the caller's clip.
 */
#include "engine/render/Recording.h"

#include "engine/render/Surface.h"
#include "engine/render/VectorPainter.h"

namespace engine {

void Recording::paint(Canvas& canvas) const {
    const SavedState saved(canvas.context);
    addRectangle(canvas.context, box_);
    cairo_clip(canvas.context);
    paintVectors(canvas, commands_);
}

}  // namespace engine
