#include "engine/render/RasterCache.h"

#include <cmath>

#include "engine/render/Surface.h"

namespace engine {
namespace {

/// A visual that takes more square stage units than this is large.
constexpr double LARGE_AREA = 500 * 500;
constexpr double OVERSAMPLING = 2;

// Sharpness is a raster's scale over the one wanted.
constexpr double MIN_SHARPNESS = 0.9;
constexpr double MAX_SHARPNESS = 1.5;
constexpr double MIN_SHARPNESS_IN_MOTION = 0.7;
/// Anything blurrier is replaced at once, whatever the cost.
constexpr double MIN_TOLERABLE_SHARPNESS = 0.35;
/// A growing visual is rasterised this much larger than it is yet.
constexpr double GROWTH_HEADROOM = 1.3;
/// A scale that changes by a smaller fraction in a frame is at rest.
constexpr double REST_TOLERANCE = 0.002;
constexpr double EXACT_TOLERANCE = 1e-9;

// Sizes as multiples of the frame.
constexpr double MIN_FRAME_PIXELS = 512 * 512;
constexpr double MAX_WHOLE_RASTER = 4.5;
constexpr double MEMORY_BUDGET = 28;
constexpr double IMPROVEMENT_BUDGET = 1;
/// Even the smallest raster takes time to set up.
constexpr double MIN_IMPROVEMENT_COST = IMPROVEMENT_BUDGET / 12;

/// Large rasters are shared out among the workers.
constexpr int TEXELS_TO_A_BAND = 200'000;
constexpr int MAX_BANDS = 16;

constexpr int MAX_SIDE = 8192;
/// Of a huge visual, this fraction more than is visible is rasterised on each side, so that it can pan.
constexpr double PAN_MARGIN = 0.2;

Point operator*(Point scale, double factor) {
    return {scale.x * factor, scale.y * factor};
}

bool isNear(Point one, Point other, double tolerance) {
    return std::abs(one.x - other.x) <= tolerance * other.x && std::abs(one.y - other.y) <= tolerance * other.y;
}

/// The texels that show `part` of a visual, with a rim for its edge to fade into.
PixelRect texelsOf(const Rect& part, Point scale) {
    return PixelRect::around(Matrix::scaling(scale.x, scale.y).apply(part)).inflated(1);
}

std::size_t bytesOf(const Raster& raster) {
    return raster.area().area() * sizeof(std::uint32_t);
}

}  // namespace

struct RasterCache::Request {
    Rect bounds;
    /// The part of the visual that is on the screen.
    Rect visible;
    /// Pixels to the visual's unit.
    Point shownScale;
    double oversampling;
    /// Large and upright: at its exact scale it can be copied instead of resampled.
    bool wantsCopy;

    Point scale() const { return shownScale * oversampling; }

    /// The blurrier axis counts, so a squashed visual keeps its raster.
    double sharpnessOf(const Version& version) const {
        return std::min(version.scale.x / scale().x, version.scale.y / scale().y);
    }
    bool canCopy(const Version& version) const { return wantsCopy && isNear(version.scale, scale(), EXACT_TOLERANCE); }
    bool isSharpEnough(const Version& version) const {
        return sharpnessOf(version) >= MIN_SHARPNESS && sharpnessOf(version) <= MAX_SHARPNESS;
    }
    /// Motion hides some blur, and it needs no oversampling.
    bool servesInMotion(const Version& version) const {
        return sharpnessOf(version) >= (oversampling > 1 ? 1 / oversampling : MIN_SHARPNESS_IN_MOTION);
    }
    bool isIdeal(const Version& version) const { return wantsCopy ? canCopy(version) : isSharpEnough(version); }

    /// Lower is better. Too fine a raster looks better than too coarse a one.
    double flawOf(const Version& version) const {
        if (isIdeal(version)) return 0;
        const double sharpness = sharpnessOf(version);
        return sharpness >= 1 ? 1 - 0.5 / sharpness : 1 / sharpness - 0.5;
    }
};

void RasterCache::beginFrame(const PixelRect& frame, double density) {
    ++frameNumber_;
    framePixels_ = std::max(static_cast<double>(frame.area()), MIN_FRAME_PIXELS);
    density_ = density;
    improvementBudget_ = IMPROVEMENT_BUDGET;
    settled_ = true;
}

std::optional<PlacedRaster> RasterCache::place(const VisualPtr& visual, Face face, const Matrix& toPixels,
                                               const PixelRect& clip) {
    const auto toLocal = toPixels.inverted();
    if (!toLocal) return std::nullopt;
    const Request request = requestFor(visual->bounds(), toPixels, toLocal->apply(clip.inflated(1).toRect()));
    const PixelRect needed = texelsOf(request.visible, request.shownScale);
    if (request.visible.isEmpty() || std::max(needed.width, needed.height) > MAX_SIDE) return std::nullopt;

    Entry& entry = entryFor(visual, face);
    entry.scales.push_back(request.shownScale);
    Version& version = choose(entry, request);
    version.lastUse = frameNumber_;
    settled_ &= request.isIdeal(version);

    const Matrix planeToPixels = request.canCopy(version)
                                     ? Matrix::compose({std::floor(toPixels.tx + 0.5), std::floor(toPixels.ty + 0.5)},
                                                       std::copysign(1, toPixels.a), std::copysign(1, toPixels.d), 0)
                                     : toPixels * Matrix::scaling(1 / version.scale.x, 1 / version.scale.y);
    const PixelRect& area = version.raster->area();
    return PlacedRaster{version.raster, planeToPixels * Matrix::translation(area.x, area.y)};
}

RasterPtr RasterCache::reserve(const VisualPtr& visual, double scale) {
    const Rect bounds = visual->bounds();
    const Request request = requestFor(bounds, Matrix::scaling(scale, scale), bounds);
    const auto texels = static_cast<double>(texelsOf(bounds, request.scale()).area());
    if (bounds.isEmpty() || !(scale > 0) || texels > MAX_WHOLE_RASTER * framePixels_) return nullptr;

    Entry& entry = entryFor(visual, Face::PAINT);
    Version* version = nearest(entry, request);
    if (!version || !request.isIdeal(*version)) return add(entry, request, request.scale()).raster;
    version->lastUse = frameNumber_;
    return nullptr;
}

void RasterCache::endFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.visual.expired(); });
    evict();
}

std::size_t RasterCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) {
        for (const Version& version : entry.versions) {
            total += bytesOf(*version.raster);
        }
    }
    return total;
}

RasterCache::Entry& RasterCache::entryFor(const VisualPtr& visual, Face face) {
    Entry& entry = entries_[{visual.get(), face}];
    // A new visual may have the address of a dead one.
    if (entry.visual.expired()) entry = {visual, face};
    if (entry.lastUse != frameNumber_) {
        entry.previousScales.swap(entry.scales);
        entry.scales.clear();
        entry.lastUse = frameNumber_;
    }
    return entry;
}

RasterCache::Request RasterCache::requestFor(const Rect& bounds, const Matrix& toPixels, const Rect& visible) const {
    const Point scale{std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    const bool large = bounds.width * scale.x * bounds.height * scale.y > LARGE_AREA * density_ * density_;
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    return {bounds, bounds.intersected(visible), scale, large ? 1 : OVERSAMPLING, large && upright};
}

RasterCache::Version* RasterCache::nearest(Entry& entry, const Request& request) {
    Version* best = nullptr;
    for (Version& version : entry.versions) {
        // The rim is left out of the test, which rounding could fail for a raster of the whole.
        if (!version.raster->area().contains(texelsOf(request.visible, version.scale).inflated(-1))) continue;
        if (!best || request.flawOf(version) < request.flawOf(*best)) best = &version;
    }
    return best;
}

RasterCache::Version& RasterCache::choose(Entry& entry, const Request& request) {
    Version* best = nearest(entry, request);
    if (!best) return add(entry, request, request.scale());
    if (request.isIdeal(*best)) return *best;

    const double tolerance = request.wantsCopy ? EXACT_TOLERANCE : REST_TOLERANCE;
    const bool atRest = std::ranges::any_of(entry.previousScales,
                                            [&](Point scale) { return isNear(scale, request.shownScale, tolerance); });
    if (!atRest && request.servesInMotion(*best)) return *best;
    if (improvementBudget_ <= 0 && request.sharpnessOf(*best) >= MIN_TOLERABLE_SHARPNESS) return *best;

    Version& better = add(entry, request, atRest ? request.scale() : scaleAhead(request));
    improvementBudget_ -=
        std::max(static_cast<double>(better.raster->area().area()) / framePixels_, MIN_IMPROVEMENT_COST);
    return better;
}

/// Most things that grow come to rest at their natural size, so that is the raster they get.
Point RasterCache::scaleAhead(const Request& request) const {
    if (std::max(request.shownScale.x, request.shownScale.y) > density_) return request.scale() * GROWTH_HEADROOM;
    const Point natural = requestFor(request.bounds, Matrix::scaling(density_, density_), {}).scale();
    const bool affordable =
        static_cast<double>(texelsOf(request.bounds, natural).area()) <= MAX_WHOLE_RASTER * framePixels_;
    return affordable && request.servesInMotion({.scale = natural}) ? natural : request.scale() * GROWTH_HEADROOM;
}

RasterCache::Version& RasterCache::add(Entry& entry, const Request& request, Point scale) const {
    PixelRect area = texelsOf(request.bounds, scale);
    if (static_cast<double>(area.area()) > MAX_WHOLE_RASTER * framePixels_ ||
        std::max(area.width, area.height) > MAX_SIDE) {
        const PixelRect visible = texelsOf(request.visible, scale);
        area =
            area.intersected(visible.inflated(static_cast<int>(PAN_MARGIN * std::min(visible.width, visible.height))));
    }
    auto paint = [source = entry.visual, face = entry.face, scale](Image& image, const PixelRect& part) {
        const VisualPtr visual = source.lock();
        const Surface surface(image, {1.0 * part.x, 1.0 * part.y});
        Canvas canvas{surface.context()};
        if (!visual || !transform(canvas.context, Matrix::scaling(scale.x, scale.y))) return;
        face == Face::PAINT ? visual->paint(canvas) : visual->paintShape(canvas);
    };
    const auto bands = static_cast<int>(std::clamp<std::int64_t>(area.area() / TEXELS_TO_A_BAND, 1, MAX_BANDS));
    return entry.versions.emplace_back(
        Version{std::make_shared<Raster>(area, std::move(paint), bands), scale, frameNumber_});
}

void RasterCache::evict() {
    const auto budget = static_cast<std::size_t>(MEMORY_BUDGET * framePixels_) * sizeof(std::uint32_t);
    std::size_t total = bytes();
    if (total <= budget) return;

    std::map<std::uint64_t, std::size_t> bytesByLastUse;
    for (const auto& [key, entry] : entries_) {
        for (const Version& version : entry.versions) {
            bytesByLastUse[version.lastUse] += bytesOf(*version.raster);
        }
    }
    std::uint64_t oldestKept = 0;
    for (const auto& [lastUse, size] : bytesByLastUse) {
        if (total <= budget || lastUse == frameNumber_) break;
        total -= size;
        oldestKept = lastUse + 1;
    }
    for (auto& [key, entry] : entries_) {
        std::erase_if(entry.versions, [&](const Version& version) { return version.lastUse < oldestKept; });
    }
}

}  // namespace engine
