/*
 * Changes premultiplied pixels in place, by colour transform, saturation, mask or halo. The first
 * two share a loop that unpacks the channels, hands them to a callback and packs the answer with
 * the alpha unchanged. A halo takes two passes: its coverage is measured on the untouched image,
 * and only then is the colour laid beneath the pixels, so that the new colour never counts as
 * silhouette.
 */
#include "engine/render/Filters.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Pixel.h"

namespace engine {
namespace {

/// Fainter pixels are no part of a silhouette.
constexpr std::uint32_t MIN_SILHOUETTE_ALPHA = 24;

// From 0 to 255 when read from a pixel. A callback may answer values outside that range, because
// they are clamped when written.
struct Channels {
    float red, green, blue;
};

/// Gives `change` the premultiplied channels and the opacity, 0 to 1, of each pixel.
template <class Change>
void changeColors(std::span<std::uint32_t> pixels, const Change& change) {
    // Flat colours repeat, and transparent stays transparent.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    for (std::uint32_t& value : pixels) {
        // Only a change of value is worked out anew. A fully transparent pixel after a coloured
        // one still becomes 0, since no channel may exceed its alpha.
        if (value != before) {
            before = value;
            const auto read = [&](int shift) { return static_cast<float>(value >> shift & 0xFF); };
            const float alpha = read(24);
            const auto write = [&](float channel, int shift) {
                // A premultiplied channel must not exceed alpha, so it is clamped and then
                // rounded: at alpha 128, a channel of 200 is written as 128 and one of 63.7 as 64.
                return static_cast<std::uint32_t>(std::min(alpha, std::max(0.0F, channel)) + 0.5F) << shift;
            };
            const Channels changed = change(Channels{read(16), read(8), read(0)}, alpha / 255);
            after = write(alpha, 24) | write(changed.red, 16) | write(changed.green, 8) | write(changed.blue, 0);
        }
        value = after;
    }
}

/// How much of each pixel a halo covers. A soft-edged disc is stamped on every pixel of the silhouette's rim, larger by
/// that pixel's opacity, which carries the rim's anti-aliasing out to the halo's edge.
class HaloCoverage {
public:
    HaloCoverage(const Image& image, double radius)
        : image_(image), reach_(static_cast<int>(std::ceil(radius))), coverage_(image.pixels.size()) {
        for (int y = -reach_; y <= reach_; ++y) {
            for (int x = -reach_; x <= reach_; ++x) {
                // Tells how far inside the radius each place lies, in units of `pixel::OPAQUE`,
                // and is negative outside. For a radius of 3 it is one full unit at distance 2 and
                // 0 at distance 3.
                disc_.push_back(static_cast<int>((radius - std::hypot(x, y)) * pixel::OPAQUE));
            }
        }
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (!isSolid(x, y)) continue;
                // Only pixels with a clear neighbour get a disc, which ties the cost to the length
                // of the rim. Inner pixels are simply covered in full.
                if (!isSolid(x - 1, y) || !isSolid(x + 1, y) || !isSolid(x, y - 1) || !isSolid(x, y + 1)) {
                    stamp(x, y);
                } else {
                    coverage_[y * image.width + x] = pixel::OPAQUE;
                }
            }
        }
    }

    // Stamped values can go far beyond full coverage, so they are capped here. They never fall
    // below 0, where they start.
    std::uint32_t at(std::size_t index) const { return std::min<std::uint32_t>(coverage_[index], pixel::OPAQUE); }

private:
    // Places outside the image count as clear, so a silhouette cut off by the image's edge has a
    // rim there.
    bool isSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < image_.width && y < image_.height &&
               pixel::alphaOf(image_.row(y)[x]) >= MIN_SILHOUETTE_ALPHA;
    }

    void stamp(int centreX, int centreY) {
        const auto alpha = static_cast<int>(pixel::alphaOf(image_.row(centreY)[centreX]));
        const int side = 2 * reach_ + 1;
        const PixelRect square{centreX - reach_, centreY - reach_, side, side};
        const PixelRect area = square.intersected(image_.rect());
        for (int y = area.y; y < area.bottom(); ++y) {
            // Skips the part of the disc that falls outside the image: a centre at x 1 with a
            // reach of 3 puts the square at -2, so reading starts 2 entries in.
            const int* disc = &disc_[(y - square.y) * side + area.x - square.x];
            int* coverage = &coverage_[y * image_.width + area.x];
            for (int x = 0; x < area.width; ++x) {
                // Taking the maximum keeps overlapping discs from adding up. At exactly the radius
                // the disc holds 0, so the coverage there equals the rim pixel's alpha: half for a
                // half-opaque pixel, full for an opaque one.
                coverage[x] = std::max(coverage[x], disc[x] + alpha);
            }
        }
    }

    const Image& image_;
    int reach_;
    std::vector<int> disc_;
    std::vector<int> coverage_;
};

}  // namespace

void recolor(std::span<std::uint32_t> pixels, const ColorTransform& transform) {
    changeColors(pixels, [&](Channels in, float opacity) {
        // The channels are premultiplied, so an offset must shrink with the opacity: 100 at
        // opacity 0.5 adds 50.
        return Channels{static_cast<float>(in.red * transform.redMultiplier + transform.redOffset * opacity),
                        static_cast<float>(in.green * transform.greenMultiplier + transform.greenOffset * opacity),
                        static_cast<float>(in.blue * transform.blueMultiplier + transform.blueOffset * opacity)};
    });
}

void saturate(std::span<std::uint32_t> pixels, double saturation) {
    changeColors(pixels, [amount = static_cast<float>(saturation)](Channels in, float) {
        // The weights add up to 1, so grey pixels stay as they are. Pure red of 200 has a grey of
        // 59.8; at an amount of 0.5 its red becomes 129.9.
        const float grey = 0.299F * in.red + 0.587F * in.green + 0.114F * in.blue;
        return Channels{grey + (in.red - grey) * amount, grey + (in.green - grey) * amount,
                        grey + (in.blue - grey) * amount};
    });
}

// `mask` is read in step with `pixels` and must be at least as long.
void applyMask(std::span<std::uint32_t> pixels, const std::uint32_t* mask) {
    for (std::uint32_t& value : pixels) {
        value = pixel::scaled(value, pixel::alphaOf(*mask++));
    }
}

void addHalo(Image& image, double radius, Color color) {
    const HaloCoverage coverage(image, radius);
    const std::uint32_t halo = pixel::from(color);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = pixel::over(image.pixels[i], pixel::scaled(halo, coverage.at(i)));
    }
}

}  // namespace engine
