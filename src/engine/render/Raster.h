#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/render/Image.h"

namespace engine {

/// Pixels that are painted once, by the first thread that needs them, and never change. They are called texels here,
/// to tell them from the pixels of the frame.
class Raster {
public:
    /// Paints `part` of the plane on a transparent image of that size.
    using Painter = std::function<void(Image& image, const PixelRect& part)>;

    /// The raster is painted in `bands` parts, one below the other, which several threads may share.
    Raster(const PixelRect& area, Painter paint, int bands = 1);

    /// No two rasters ever share one.
    std::uint64_t serial() const { return serial_; }
    /// Where the image lies in the plane that it is a part of.
    const PixelRect& area() const { return area_; }

    bool isPainted() const { return bandsLeft_ == 0; }
    int bandCount() const { return static_cast<int>(bands_.size()); }
    /// These paint what is missing, or wait for the thread that is doing so.
    void ensureBandPainted(int index);
    void ensurePainted();
    /// True the first time only: whether the caller is the one to have the raster painted in the background.
    bool claimErrand() { return !errandClaimed_.exchange(true); }

    // These need a painted raster.

    const Image& image() const { return image_; }
    /// Whether all of `texels`, counted from the image's corner, is known to be opaque.
    bool isOpaque(const PixelRect& texels) const;

private:
    struct Run {
        int begin;
        int end;
    };

    struct Band {
        std::mutex painting;
        bool painted = false;
    };

    void keep(Image band, int top);
    Run opaqueRunOf(int y) const;

    std::uint64_t serial_;
    PixelRect area_;
    Painter paint_;
    std::vector<Band> bands_;
    std::atomic<int> bandsLeft_;
    std::atomic<bool> errandClaimed_ = false;
    std::once_flag allocated_;
    Image image_;
    /// For each row, the opaque texels around its middle.
    std::vector<Run> opaqueRuns_;
};

using RasterPtr = std::shared_ptr<Raster>;

}  // namespace engine
