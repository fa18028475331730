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
    /// `paint` gets a transparent image of the size of `area`.
    Raster(const PixelRect& area, std::function<void(Image&)> paint);

    /// No two rasters ever share one.
    std::uint64_t serial() const { return serial_; }
    /// Where the image lies in the plane that it is a part of.
    const PixelRect& area() const { return area_; }

    bool isPainted() const { return painted_; }
    /// Paints the raster, or waits for the thread that is doing so.
    void ensurePainted();

    // These need a painted raster.

    const Image& image() const { return image_; }
    /// Whether all of `texels`, counted from the image's corner, is known to be opaque.
    bool isOpaque(const PixelRect& texels) const;

private:
    struct Run {
        int begin;
        int end;
    };

    void findOpaqueRuns();

    std::uint64_t serial_;
    PixelRect area_;
    std::function<void(Image&)> paint_;
    std::mutex painting_;
    std::atomic<bool> painted_ = false;
    Image image_;
    /// For each row, the opaque texels around its middle.
    std::vector<Run> opaqueRuns_;
};

using RasterPtr = std::shared_ptr<Raster>;

}  // namespace engine
