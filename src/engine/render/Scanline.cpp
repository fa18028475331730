/*
 * Samples, blends and fills rows of premultiplied pixels four at a time, then finishes the last
 * one to three singly. Both ways must round alike, or a pixel would change with its place in the
 * row. Channels are widened to 16 bits for each product and narrowed again afterwards. `sample`
 * uses the same kernel for its tail, while `blend` and `fill` turn to the functions in `pixel`.
 */
#include "engine/render/Scanline.h"

#include <bit>
#include <cstring>

#include "engine/render/Pixel.h"

namespace engine::scanline {
namespace {

// The compiler maps these onto the vector registers of whatever processor it builds for.
constexpr std::size_t LANES = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

/// Four pixels with 16 bits to a channel, which leaves room for a product.
struct Wide {
    Channels redBlue;
    Channels alphaGreen;
};

// The pixel 0x80402010 gives 0x40 and 0x10 in `redBlue`, and 0x80 and 0x20 in `alphaGreen`.
inline Wide widen(Pixels pixels) {
    const auto channels = std::bit_cast<Channels>(pixels);
    return {channels & 0xFF, channels >> 8};
}

// Each channel must be at most 255: a larger red or blue would spill into its neighbour's bits.
inline Pixels narrow(Wide wide) {
    return std::bit_cast<Pixels>(wide.redBlue | wide.alphaGreen << 8);
}

/// A factor for each pixel, repeated for its channels.
inline Channels perChannel(Pixels factors) {
    return std::bit_cast<Channels>(factors | factors << 16);
}

inline bool isZero(Pixels pixels) {
    const auto halves = std::bit_cast<Halves>(pixels);
    return (halves[0] | halves[1]) == 0;
}

inline Pixels load(const std::uint32_t* source) {
    Pixels pixels;
    std::memcpy(&pixels, source, sizeof pixels);
    return pixels;
}

inline void store(std::uint32_t* target, Pixels pixels) {
    std::memcpy(target, &pixels, sizeof pixels);
}

/// The same to the bit as `pixel::scaled`.
inline Pixels scaled(Pixels pixels, Pixels amounts) {
    // Divides by 255 with rounding, without a division: 200 * 128 + 128 is 25728, and (25728 +
    // 100) >> 8 is 100. The largest sum, 65153 + 254, still fits 16 bits.
    const auto scale = [factors = perChannel(amounts)](Channels channels) {
        const Channels product = channels * factors + 0x80;
        return (product + (product >> 8)) >> 8;
    };
    const Wide wide = widen(pixels);
    return narrow({scale(wide.redBlue), scale(wide.alphaGreen)});
}

// `~top >> 24` is 255 minus the top's alpha. The plain addition carries nothing between channels
// as long as `top` is premultiplied, with no channel above its alpha.
inline Pixels over(Pixels top, Pixels bottom) {
    return top + scaled(bottom, ~top >> 24);
}

/// `weights` are in 256ths.
inline Wide mix(Wide from, Wide to, Channels weights) {
    // `b - a` may wrap below zero, but the sum comes out right modulo 65536. From 200 to 100 at
    // weight 64: 51200 - 6400 + 128 is 44928, and >> 8 gives 175.
    const auto mixChannels = [&](Channels a, Channels b) { return ((a << 8) + (b - a) * weights + 0x80) >> 8; };
    return {mixChannels(from.redBlue, to.redBlue), mixChannels(from.alphaGreen, to.alphaGreen)};
}

struct Neighbours {
    Pixels left;
    Pixels right;
};

/// The texel at each of four offsets from `row`, and the one after it.
inline Neighbours gather(const std::uint32_t* row, const std::int64_t (&offsets)[LANES]) {
    const auto pairAt = [&](std::size_t lane) {
        std::uint64_t pair;
        // One copy of eight bytes reads a texel and its right neighbour, so the texel after each
        // offset must exist.
        std::memcpy(&pair, row + offsets[lane], sizeof pair);
        return pair;
    };
    const auto first = std::bit_cast<Pixels>(Halves{pairAt(0), pairAt(1)});
    const auto second = std::bit_cast<Pixels>(Halves{pairAt(2), pairAt(3)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

inline Channels weightsAlong(std::int64_t start, std::int64_t step) {
    // Unsigned arithmetic may wrap here, as only the fraction's top eight bits are kept: 1.25 is
    // 0x14000, which gives weight 0x40, or 64.
    const Pixels positions = static_cast<std::uint32_t>(start) + Pixels{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
    return perChannel(positions >> (FRACTION_BITS - 8) & 0xFF);
}

[[gnu::always_inline]] inline Pixels sampleFour(const std::uint32_t* texels, std::int64_t stride, TexelPoint start,
                                                TexelPoint step) {
    const auto offset = [&](int lane) {
        const TexelPoint point = start.advanced(step, lane);
        return (point.y >> FRACTION_BITS) * stride + (point.x >> FRACTION_BITS);
    };
    const std::int64_t offsets[LANES] = {offset(0), offset(1), offset(2), offset(3)};
    const Neighbours above = gather(texels, offsets);
    // Reads the row below too, so no point may lie on the image's last row.
    const Neighbours below = gather(texels + stride, offsets);
    // Most of a drawing is flat colour or empty.
    if (isZero((above.left ^ above.right) | (below.left ^ below.right) | (above.left ^ below.left))) return above.left;

    // The early return changes no result: equal texels mix to themselves, as ((a << 8) + 0x80) >>
    // 8 is a.
    const Channels across = weightsAlong(start.x, step.x);
    return narrow(mix(mix(widen(above.left), widen(above.right), across),
                      mix(widen(below.left), widen(below.right), across), weightsAlong(start.y, step.y)));
}

}  // namespace

void sample(std::span<std::uint32_t> target, const Image& source, TexelPoint start, TexelPoint step) {
    const std::uint32_t* texels = source.pixels.data();
    const std::int64_t stride = source.width;
    std::size_t i = 0;
    for (; i + LANES <= target.size(); i += LANES, start = start.advanced(step, LANES)) {
        store(&target[i], sampleFour(texels, stride, start, step));
    }
    for (; i < target.size(); ++i, start = start.advanced(step, 1)) {
        // With a step of zero all four lanes read the same point. A real step could carry the
        // unused lanes outside the image.
        target[i] = sampleFour(texels, stride, start, {})[0];
    }
}

void blend(std::span<std::uint32_t> target, const std::uint32_t* source, std::uint32_t opacity) {
    std::size_t i = 0;
    for (; i + LANES <= target.size(); i += LANES) {
        Pixels top = load(source + i);
        if (isZero(top)) continue;
        // Scaling by 255 would change nothing, so full opacity skips it.
        if (opacity != pixel::OPAQUE) top = scaled(top, Pixels{} + opacity);
        // Where all four pixels are opaque, they replace the target without reading it.
        store(&target[i], isZero(~top >> 24) ? top : over(top, load(&target[i])));
    }
    for (; i < target.size(); ++i) {
        target[i] = pixel::over(pixel::scaled(source[i], opacity), target[i]);
    }
}

void fill(std::span<std::uint32_t> target, std::uint32_t color) {
    const Pixels top = Pixels{} + color;
    const bool opaque = pixel::alphaOf(color) == pixel::OPAQUE;
    std::size_t i = 0;
    for (; i + LANES <= target.size(); i += LANES) {
        store(&target[i], opaque ? top : over(top, load(&target[i])));
    }
    for (; i < target.size(); ++i) {
        target[i] = pixel::over(color, target[i]);
    }
}

}  // namespace engine::scanline
