#pragma once

#include "engine/render/PaintOp.h"

namespace engine {

/// Finds what changed between two paint plans. Each tile of the frame gets a fingerprint of the steps that show in
/// it, in their order; a tile whose fingerprint stays the same needs no repainting.
class DamageGrid {
public:
    /// The runs of tiles that `plan` paints otherwise than the last plan did, one tile high, from the top down.
    std::vector<PixelRect> update(const PaintPlan& plan, const PixelRect& frame);
    /// Makes the next update answer the whole frame.
    void forget() { tiles_.clear(); }

private:
    void stamp(const PaintPlan& plan, bool outermost);
    template <class Visit>
    void forEachTile(const PixelRect& area, const Visit& visit);

    PixelRect frame_;
    int columns_ = 0;
    std::vector<Fingerprint> tiles_;
};

/// Those of `rasters` that `plan` shows nowhere in `frame`, because a step above hides them wherever they lie: they
/// can wait. A raster that only a group's mask or a halo uses is never among them.
std::vector<RasterPtr> hiddenRasters(const PaintPlan& plan, const std::vector<RasterPtr>& rasters,
                                     const PixelRect& frame);

/// The same pixels in fewer rectangles: runs of one width that lie on top of each other are joined.
std::vector<PixelRect> joinRuns(const std::vector<PixelRect>& runs);

}  // namespace engine
