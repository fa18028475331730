/*
 * Paints a raster in horizontal bands, each behind its own lock, so that threads can work on
 * different bands at once. A finished band is stored in the shared image, then its rows are
 * scanned for opaque runs, and only then is it counted as done. The last band to finish makes
 * isPainted() true, after which readers need no lock.
 */
#include "engine/render/Raster.h"

#include "engine/render/Pixel.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextSerial = 1;

}  // namespace

Raster::Raster(const PixelRect& area, Painter paint, int bands)
    : serial_(nextSerial++),
      area_(area),
      paint_(std::move(paint)),
      bands_(bands),
      bandsLeft_(bands),
      opaqueRuns_(area.height) {}

void Raster::ensureBandPainted(int index) {
    Band& band = bands_[index];
    const std::scoped_lock lock(band.painting);
    if (band.painted) return;
    // Each band starts where the one before ends, so no row is lost to rounding: 10 rows in 3
    // bands split into 0 to 3, 3 to 6 and 6 to 10.
    const int top = area_.height * index / bandCount();
    const int bottom = area_.height * (index + 1) / bandCount();
    Image image = Image::transparent(area_.width, bottom - top);
    paint_(image, {area_.x, area_.y + top, area_.width, bottom - top});
    keep(std::move(image), top);
    for (int y = top; y < bottom; ++y) {
        opaqueRuns_[y] = opaqueRunOf(y);
    }
    band.painted = true;
    // The count reaches 0 only after every band has finished with the painter, so it can be
    // released here with all it captured.
    if (--bandsLeft_ == 0) paint_ = nullptr;
}

void Raster::ensurePainted() {
    for (int index = 0; index < bandCount() && !isPainted(); ++index) {
        ensureBandPainted(index);
    }
}

bool Raster::isOpaque(const PixelRect& texels) const {
    // Also keeps the row indices below within range.
    if (!image_.rect().contains(texels)) return false;
    return std::all_of(opaqueRuns_.begin() + texels.y, opaqueRuns_.begin() + texels.bottom(),
                       [&](const Run& run) { return run.begin <= texels.x && run.end >= texels.right(); });
}

void Raster::keep(Image band, int top) {
    if (bandCount() == 1) {
        image_ = std::move(band);
    } else {
        // Whichever band finishes first allocates the whole image. The bands then copy to separate
        // rows, so they need no common lock.
        std::call_once(allocated_, [this] { image_ = Image::transparent(area_.width, area_.height); });
        std::ranges::copy(band.pixels, image_.row(top));
    }
}

Raster::Run Raster::opaqueRunOf(int y) const {
    const auto seeThrough = [](std::uint32_t texel) { return pixel::alphaOf(texel) != pixel::OPAQUE; };
    const std::uint32_t* row = image_.row(y);
    // Searches outwards from the middle both ways. In a row of 6 with see-through texels at 1 and
    // 5, the run is 2 to 5; the opaque texel at 0 is not recorded, so isOpaque() can answer false
    // for it.
    const std::uint32_t* middle = row + image_.width / 2;
    const auto* begin = std::find_if(std::reverse_iterator(middle), std::reverse_iterator(row), seeThrough).base();
    const auto* end = std::find_if(middle, row + image_.width, seeThrough);
    return {static_cast<int>(begin - row), static_cast<int>(end - row)};
}

}  // namespace engine
