#include "engine/render/Raster.h"

#include "engine/render/Pixel.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextSerial = 1;

}  // namespace

Raster::Raster(const PixelRect& area, std::function<void(Image&)> paint)
    : serial_(nextSerial++), area_(area), paint_(std::move(paint)) {}

void Raster::ensurePainted() {
    if (painted_) return;
    const std::scoped_lock lock(painting_);
    if (painted_) return;
    image_ = Image::transparent(area_.width, area_.height);
    paint_(image_);
    paint_ = nullptr;
    findOpaqueRuns();
    painted_ = true;
}

bool Raster::isOpaque(const PixelRect& texels) const {
    if (!image_.rect().contains(texels)) return false;
    return std::all_of(opaqueRuns_.begin() + texels.y, opaqueRuns_.begin() + texels.bottom(),
                       [&](const Run& run) { return run.begin <= texels.x && run.end >= texels.right(); });
}

void Raster::findOpaqueRuns() {
    const auto seeThrough = [](std::uint32_t texel) { return pixel::alphaOf(texel) != pixel::OPAQUE; };
    for (int y = 0; y < image_.height; ++y) {
        const std::uint32_t* row = image_.row(y);
        const std::uint32_t* middle = row + image_.width / 2;
        const auto* begin = std::find_if(std::reverse_iterator(middle), std::reverse_iterator(row), seeThrough).base();
        const auto* end = std::find_if(middle, row + image_.width, seeThrough);
        opaqueRuns_.push_back({static_cast<int>(begin - row), static_cast<int>(end - row)});
    }
}

}  // namespace engine
