#pragma once

#include <variant>

#include "engine/render/Sprite.h"

namespace engine {

struct PaintOp;

/// A draw list resolved to pixels and rasters, back to front.
using PaintPlan = std::vector<PaintOp>;

/// One step of painting. What it does to a pixel depends on no other pixel.
struct PaintOp {
    struct Fill {
        /// Premultiplied.
        std::uint32_t color;
    };
    struct Blit {
        Sprite sprite;
        ColorTransform color;
    };
    /// Composed apart, then masked and desaturated as a whole.
    struct Group {
        PaintPlan content;
        std::optional<Sprite> mask;
        double saturation = 1;
    };

    /// No pixel outside is touched.
    PixelRect area;
    std::variant<Fill, Blit, Group> action;
    double alpha = 1;

    /// `alpha` from 0 to 255.
    std::uint32_t opacity() const { return static_cast<std::uint32_t>(alpha * 255 + 0.5); }
    /// Whether nothing beneath shows anywhere in `pixels`. False over a raster that is not painted yet.
    bool hides(const PixelRect& pixels) const;
    /// Of everything that decides the pixels, save a group's content and the area that follows from it.
    Fingerprint fingerprint() const;
};

/// Of everything that decides the pixels.
Fingerprint fingerprintOf(const PaintPlan& plan);

}  // namespace engine
