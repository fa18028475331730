#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

/// Owns an object of a C library and frees it with `release`.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Lets cairo read an image's own pixels.
CairoSurface wrapImage(const Image& image);

/// Lets cairo paint on an image.
class Surface {
public:
    /// The image's first pixel lies at `origin`.
    explicit Surface(Image& image, Point origin = {});

    cairo_t* context() const { return context_.get(); }

private:
    Owned<cairo_t, cairo_destroy> context_;
};

/// Puts a context's transform, clip and source back when it goes out of scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context); }

private:
    Owned<cairo_t, cairo_restore> context_;
};

Matrix currentMatrix(cairo_t* context);
/// The box around what the clip leaves open, in the current coordinates.
Rect clipExtents(cairo_t* context);
/// Applies `matrix` inside the current transform. Refuses one that flattens the plane, which would break the context.
[[nodiscard]] bool transform(cairo_t* context, const Matrix& matrix);
void setSourceColor(cairo_t* context, Color color);
void addRectangle(cairo_t* context, const Rect& rect);

}  // namespace engine
