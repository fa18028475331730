#pragma once

#include <span>

#include "engine/render/Image.h"

namespace engine {

void recolor(std::span<std::uint32_t> pixels, const ColorTransform& transform);
/// 1 leaves the colours alone; 0 is grey.
void saturate(std::span<std::uint32_t> pixels, double saturation);
/// Keeps as much of each pixel as the matching pixel of `mask` is opaque.
void applyMask(std::span<std::uint32_t> pixels, const std::uint32_t* mask);
/// Lays `color` beneath everything within `radius` pixels of the silhouette.
void addHalo(Image& image, double radius, Color color);

}  // namespace engine
