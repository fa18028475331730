#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// What a `Visual` paints on: a cairo context, defined in Canvas.h.
struct Canvas;

/// Something that can be painted and never changes, so that the renderer may keep rasters of it: a drawing, a laid-out
/// text, a code-drawn shape, a picture. To show something else, a display object makes a new one.
/// All but `covers` may be called from several threads at once.
class Visual {
public:
    virtual ~Visual() = default;

    /// The box around everything that `paint` touches.
    virtual Rect bounds() const = 0;
    /// Paints in the visual's own coordinates.
    virtual void paint(Canvas& canvas) const = 0;
    /// Paints the shape that is hit and that masks; only its opacity counts.
    virtual void paintShape(Canvas& canvas) const { paint(canvas); }
    /// Whether `point` lies on the painted shape.
    virtual bool covers(Point point) const;
    /// The colour of a visual that is nothing but its bounds filled evenly.
    virtual std::optional<Color> plainFill() const { return std::nullopt; }
};

using VisualPtr = std::shared_ptr<const Visual>;

}  // namespace engine
