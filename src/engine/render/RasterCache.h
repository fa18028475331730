#pragma once

#include <map>
#include <optional>

#include "engine/render/Raster.h"
#include "engine/render/Visual.h"

namespace engine {

/// Which of a visual's two faces a raster shows: `Visual::paint` or `Visual::paintShape`.
enum class Face { PAINT, SHAPE };

/// A raster, painted or not yet, and its place in the frame.
struct PlacedRaster {
    RasterPtr raster;
    /// From the coordinates of the raster's image to pixels.
    Matrix toPixels;
};

/// Keeps rasters of visuals and decides which one shows a visual in a frame, and when a new one is worth its cost.
///
/// A small visual is rasterised at twice the size it is shown at, which stays crisp at any angle and between pixels.
/// A large one is rasterised at its very size and, while upright, placed on whole pixels. While a visual's scale is
/// changing, the nearest raster serves; better ones follow, a few in each frame.
class RasterCache {
public:
    /// `density` is the number of pixels to a stage unit.
    void beginFrame(const PixelRect& frame, double density);
    /// Nothing when the visual is too thin to show.
    std::optional<PlacedRaster> place(const VisualPtr& visual, Face face, const Matrix& toPixels,
                                      const PixelRect& clip);
    /// Keeps a raster for a visual that may soon be shown at `scale` pixels to its unit. Answers it when it is new.
    RasterPtr reserve(const VisualPtr& visual, double scale);
    /// Drops the rasters of dead visuals, and those unused for longest while memory is over budget.
    void endFrame();

    /// False when drawing the same frame again would bring better rasters.
    bool isSettled() const { return settled_; }
    std::size_t bytes() const;

private:
    struct Request;

    struct Version {
        RasterPtr raster;
        /// Texels to the visual's unit, across and down.
        Point scale;
        std::uint64_t lastUse = 0;
    };

    struct Entry {
        std::weak_ptr<const Visual> visual;
        Face face = Face::PAINT;
        std::vector<Version> versions;
        /// The scales at which the visual is shown in frame `lastUse`, and was in the frame before.
        std::vector<Point> scales;
        std::vector<Point> previousScales;
        std::uint64_t lastUse = 0;
    };

    Entry& entryFor(const VisualPtr& visual, Face face);
    Request requestFor(const Rect& bounds, const Matrix& toPixels, const Rect& visible) const;
    static Version* nearest(Entry& entry, const Request& request);
    Version& choose(Entry& entry, const Request& request);
    Point scaleAhead(const Request& request) const;
    Version& add(Entry& entry, const Request& request, Point scale) const;
    void evict();

    std::map<std::pair<const Visual*, Face>, Entry> entries_;
    std::uint64_t frameNumber_ = 0;
    double framePixels_ = 0;
    double density_ = 1;
    /// What this frame may still spend on rasters that it could do without.
    double improvementBudget_ = 0;
    bool settled_ = true;
};

}  // namespace engine
