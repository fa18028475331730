#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

/// Pixels in memory: premultiplied 0xAARRGGBB, row after row without padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Color colorAt(int x, int y) const;
    std::vector<std::uint8_t> encodePng() const;
    bool operator==(const Image&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
