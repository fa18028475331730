#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// Where the stage lies in the frame.
struct Viewport {
    /// The size of the frame in pixels.
    int width = 0;
    int height = 0;
    /// From stage units to pixels.
    Matrix stageToPixels;
    /// The part of the stage that is shown; the rest of the frame shows `backdrop`. Empty shows all that fits.
    Rect visibleStage;
    /// What shows where nothing is drawn.
    Color backdrop = Color::rgb(0x000000);

    bool operator==(const Viewport&) const = default;
};

/// Turns draw lists into frames. It keeps rasters of the visuals and the last frame, and repaints only what changed.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Brings `frame()` up to date and answers the rectangles that were repainted: none for a still screen.
    std::vector<PixelRect> render(const DrawList& list, const Viewport& viewport);
    const Image& frame() const;
    /// The memory that the kept rasters take.
    std::size_t rasterBytes() const;

    /// Whether rasters asked for ahead are still being painted in the background.
    bool isPrefetching() const;

    /// Makes the next `render` repaint everything.
    void invalidate();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

/// Paints `list` once, straight from the vectors, into a new image, transparent where nothing is drawn.
Image renderImage(const DrawList& list, int width, int height, const Matrix& toPixels);

}  // namespace engine
