#pragma once

#include <optional>

#include "engine/render/Fingerprint.h"
#include "engine/render/Raster.h"
#include "engine/render/Scanline.h"

namespace engine {

/// A raster laid on the frame. A pixel's texel is worked out in whole numbers, so it is the same in any repaint.
class Sprite {
public:
    /// Some pixels of a row, from `x` on.
    struct Run {
        int x = 0;
        std::span<const std::uint32_t> pixels;
    };

    /// Nothing when the raster misses `clip` or is squashed too thin to see.
    static std::optional<Sprite> place(RasterPtr raster, const Matrix& toPixels, const PixelRect& clip);

    const PixelRect& area() const { return area_; }
    const RasterPtr& raster() const { return raster_; }
    void addTo(Fingerprint& fingerprint) const;

    /// The part of a one-pixel-high `line` that the raster reaches. The pixels are the raster's or in `scratch`.
    Run read(const PixelRect& line, std::uint32_t* scratch) const;
    /// False while the raster is not painted yet: asking must not paint it.
    bool isOpaqueOver(const PixelRect& pixels) const;

private:
    scanline::TexelPoint texelAt(int x, int y) const;
    Run copy(const PixelRect& line) const;

    RasterPtr raster_;
    PixelRect area_;
    /// The texel under the first pixel of the area, and the steps for one pixel across and down.
    scanline::TexelPoint origin_;
    scanline::TexelPoint across_;
    scanline::TexelPoint down_;
    /// Texels and pixels coincide.
    bool aligned_ = false;
};

}  // namespace engine
