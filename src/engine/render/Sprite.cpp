/*
 * Maps a raster onto frame pixels through a fixed-point inverse transform and reads it back row by
 * row. `place` fixes the area, the first texel and the steps, and `texelAt` derives every other
 * position from these. `read` copies texels where they coincide with pixels and otherwise samples
 * them into the scratch buffer, after cutting the row to the points that have neighbours.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {
namespace {

using scanline::FRACTION_BITS;
using scanline::ONE;
using scanline::TexelPoint;

// Keeps a fixed-point step below 2^30.
constexpr double MAX_TEXELS_TO_A_PIXEL = 1 << 14;

TexelPoint toFixed(Point point) {
    return {std::llround(point.x * ONE), std::llround(point.y * ONE)};
}

/// The steps from `begin` up to `end`.
struct Steps {
    std::int64_t begin;
    std::int64_t end;

    /// Keeps those at which `start + n * step` lies from 0 to `last`.
    void keepWithin(std::int64_t start, std::int64_t step, std::int64_t last) {
        // Mirrors the range, so that only rising steps need solving.
        if (step < 0) return keepWithin(last - start, -step, last);
        if (start > last || (step == 0 && start < 0)) {
            end = begin;
        } else if (step > 0) {
            // Rounds up to the first step inside: from -5 by 3 it is (3 - 1 + 5) / 3 = 2, which
            // lands on 1. With `last` at 10, `end` becomes 15 / 3 + 1 = 6, as step 5 lands on 10.
            if (start < 0) begin = std::max(begin, (step - 1 - start) / step);
            end = std::min(end, (last - start) / step + 1);
        }
    }
};

}  // namespace

std::optional<Sprite> Sprite::place(RasterPtr raster, const Matrix& toPixels, const PixelRect& clip) {
    const auto toTexels = toPixels.inverted();
    // The negated comparison also refuses a scale that is not a number.
    if (!toTexels || !(toTexels->largestScale() < MAX_TEXELS_TO_A_PIXEL)) return std::nullopt;
    Sprite sprite;
    const Rect image{0, 0, 1.0 * raster->area().width, 1.0 * raster->area().height};
    sprite.area_ = PixelRect::around(toPixels.apply(image)).intersected(clip);
    if (sprite.area_.isEmpty()) return std::nullopt;

    constexpr Point CENTRE{0.5, 0.5};
    sprite.raster_ = std::move(raster);
    // Pixel centres lie at halves but texel centres at whole numbers, hence the half added before
    // and taken off after. An untransformed raster whose area starts at (3, 4) gets origin (3, 4).
    sprite.origin_ = toFixed(toTexels->apply(Point{1.0 * sprite.area_.x, 1.0 * sprite.area_.y} + CENTRE) - CENTRE);
    sprite.across_ = toFixed({toTexels->a, toTexels->b});
    sprite.down_ = toFixed({toTexels->c, toTexels->d});
    sprite.aligned_ = sprite.across_ == TexelPoint{ONE, 0} && sprite.down_ == TexelPoint{0, ONE} &&
                      sprite.origin_.x % ONE == 0 && sprite.origin_.y % ONE == 0;
    return sprite;
}

void Sprite::addTo(Fingerprint& fingerprint) const {
    // `aligned_` is left out because it follows from the origin and steps.
    fingerprint.add(raster_->serial(), area_.x, area_.y, area_.width, area_.height, origin_.x, origin_.y, across_.x,
                    across_.y, down_.x, down_.y);
}

Sprite::Run Sprite::read(const PixelRect& line, std::uint32_t* scratch) const {
    raster_->ensurePainted();
    if (aligned_) return copy(line);
    const Image& image = raster_->image();
    const TexelPoint start = texelAt(line.x, line.y);
    Steps steps{0, line.width};
    // The last allowed point is just short of the last texel, which then serves as right
    // neighbour: at width 4 the whole part reaches 2, and 3 is read beside it.
    steps.keepWithin(start.x, across_.x, (image.width - 1) * ONE - 1);
    steps.keepWithin(start.y, across_.y, (image.height - 1) * ONE - 1);
    if (steps.begin >= steps.end) return {line.x};

    const std::span pixels(scratch, steps.end - steps.begin);
    scanline::sample(pixels, image, start.advanced(across_, steps.begin), across_);
    return {line.x + static_cast<int>(steps.begin), pixels};
}

Sprite::Run Sprite::copy(const PixelRect& line) const {
    const Image& image = raster_->image();
    const TexelPoint start = texelAt(line.x, line.y);
    const PixelRect wanted{static_cast<int>(start.x / ONE), static_cast<int>(start.y / ONE), line.width, 1};
    const PixelRect texels = wanted.intersected(image.rect());
    if (texels.isEmpty()) return {line.x};
    // Texels cut off on the left move the run: if `wanted.x` is -2, it starts two pixels after
    // `line.x`.
    return {line.x + texels.x - wanted.x, std::span(image.row(texels.y) + texels.x, texels.width)};
}

bool Sprite::isOpaqueOver(const PixelRect& pixels) const {
    if (!raster_->isPainted()) return false;
    // Bilinear filtering reads two texels each way, a plain copy one.
    const int reach = aligned_ ? 1 : 2;
    PixelRect texels;
    // The mapping is affine, so the corner pixels bound the texels of all pixels between them.
    for (const int y : {pixels.y, pixels.bottom() - 1}) {
        for (const int x : {pixels.x, pixels.right() - 1}) {
            const TexelPoint corner = texelAt(x, y);
            texels = texels.united({static_cast<int>(corner.x >> FRACTION_BITS),
                                    static_cast<int>(corner.y >> FRACTION_BITS), reach, reach});
        }
    }
    return raster_->isOpaque(texels);
}

TexelPoint Sprite::texelAt(int x, int y) const {
    return origin_.advanced(across_, x - area_.x).advanced(down_, y - area_.y);
}

}  // namespace engine
