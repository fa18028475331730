#pragma once

#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/PaintOp.h"
#include "engine/render/RasterCache.h"

namespace engine {

/// Turns a draw list into the cheapest paint plan that shows it.
class Planner {
public:
    struct Result {
        PaintPlan plan;
        /// The plan's rasters that have yet to be painted, each once.
        std::vector<RasterPtr> unpainted;
    };

    explicit Planner(RasterCache& cache) : cache_(cache) {}

    Result plan(DrawSpan commands, const Matrix& toPixels, const PixelRect& clip);

private:
    PaintPlan planAll(DrawSpan commands, const PixelRect& clip);
    void addVisual(PaintPlan& plan, const DrawVisual& drawn, const PixelRect& clip);
    void addLayer(PaintPlan& plan, const BeginLayer& layer, DrawSpan content, const PixelRect& clip);
    /// The content with the layer's mask and saturation applied.
    PaintPlan planFiltered(const BeginLayer& layer, DrawSpan content, PixelRect clip);
    /// A halo reaches across pixels, so it is composed ahead with its content into a raster of their own.
    PaintPlan withHalo(PaintPlan content, double radius, Color color, const PixelRect& clip);
    std::optional<Sprite> spriteOf(const VisualPtr& visual, Face face, const Matrix& matrix, const PixelRect& clip);
    void need(const RasterPtr& raster);

    RasterCache& cache_;
    Matrix toPixels_;
    std::vector<RasterPtr> unpainted_;
    /// The halos of this plan and of the one before, by fingerprint.
    std::unordered_map<std::uint64_t, RasterPtr> halos_;
    std::unordered_map<std::uint64_t, RasterPtr> previousHalos_;
};

}  // namespace engine
