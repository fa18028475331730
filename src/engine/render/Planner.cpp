/*
 * Walks the draw commands recursively and turns each visual into a fill or a blit, and each layer
 * into the steps of its content, wrapped in a group or halo raster only where its effects demand
 * it. The matrix, the halo maps and the list of unpainted rasters are shared by the whole
 * recursion and belong to one call of plan() at a time. Clips are passed down and narrowed by
 * masks or widened for halos on the way.
 */
#include "engine/render/Planner.h"

#include <cmath>
#include <utility>

#include "engine/render/Compositor.h"
#include "engine/render/Filters.h"
#include "engine/render/Pixel.h"

namespace engine {
namespace {

/// The pixels of a visual that is a plain, upright rectangle, thick enough not to suffer from rounding.
std::optional<PixelRect> plainPixels(const Visual& visual, const Matrix& toPixels) {
    constexpr double MIN_THICKNESS = 4;
    if (toPixels.b != 0 || toPixels.c != 0 || !visual.plainFill()) return std::nullopt;
    const Rect box = toPixels.apply(visual.bounds());
    // Rounding may move each edge by half a pixel, so a side can change by a whole one: a quarter
    // of the thinnest box accepted here, but all of a hairline.
    if (std::min(box.width, box.height) < MIN_THICKNESS) return std::nullopt;
    return PixelRect::nearest(box);
}

PixelRect areaOf(const PaintPlan& plan) {
    PixelRect area;
    for (const PaintOp& op : plan) {
        area = area.united(op.area);
    }
    return area;
}

/// A plan of the one step, or of none when that would paint nothing.
PaintPlan grouped(PaintOp::Group group) {
    PixelRect area = areaOf(group.content);
    if (group.mask) area = area.intersected(group.mask->area());
    PaintPlan plan;
    if (!area.isEmpty()) plan.push_back({area, std::move(group)});
    return plan;
}

}  // namespace

Planner::Result Planner::plan(DrawSpan commands, const Matrix& toPixels, const PixelRect& clip) {
    toPixels_ = toPixels;
    // The last plan's halos stay available during this one. Those not asked for again are dropped
    // when the map is cleared below, so a halo lives only as long as consecutive plans use it.
    previousHalos_ = std::exchange(halos_, {});
    PaintPlan plan = planAll(commands, clip);
    previousHalos_.clear();
    return {std::move(plan), std::exchange(unpainted_, {})};
}

PaintPlan Planner::planAll(DrawSpan commands, const PixelRect& clip) {
    PaintPlan plan;
    if (clip.isEmpty()) return plan;
    plan.reserve(commands.size());
    forEachDrawn(
        commands, [&](const DrawVisual& drawn) { addVisual(plan, drawn, clip); },
        [&](const BeginLayer& layer, DrawSpan content) { addLayer(plan, layer, content, clip); });
    return plan;
}

void Planner::addVisual(PaintPlan& plan, const DrawVisual& drawn, const PixelRect& clip) {
    const Matrix matrix = toPixels_ * drawn.state.matrix;
    const std::optional<Color> fill = drawn.visual->plainFill();
    if (fill && fill->alpha == 0) return;
    if (const auto pixels = plainPixels(*drawn.visual, matrix)) {
        const PixelRect area = pixels->intersected(clip);
        // The colour transform is worked into the fill here, whereas a blit carries it along.
        // plainPixels() only answers for visuals with a plain fill, so `fill` is set.
        if (!area.isEmpty()) plan.push_back({area, PaintOp::Fill{pixel::from(drawn.state.color.apply(*fill))}});
    } else if (auto sprite = spriteOf(drawn.visual, Face::PAINT, matrix, clip)) {
        // Braces evaluate from left to right, so the area is read before the sprite is moved away.
        plan.push_back({sprite->area(), PaintOp::Blit{std::move(*sprite), drawn.state.color}});
    }
}

void Planner::addLayer(PaintPlan& plan, const BeginLayer& layer, DrawSpan content, const PixelRect& clip) {
    const double radius = layer.haloRadius(toPixels_);
    // Content just outside the clip can still cast its halo into it, so the clip grows by the
    // radius rounded up: 2.5 becomes 3 pixels.
    PaintPlan inner = planFiltered(layer, content, clip.inflated(static_cast<int>(std::ceil(radius))));
    if (radius > 0 && !inner.empty()) inner = withHalo(std::move(inner), radius, layer.effects.haloColor, clip);
    // One step can be faded by itself; several would show through each other.
    if (layer.alpha < 1 && inner.size() > 1) inner = grouped({std::move(inner)});
    for (PaintOp& op : inner) {
        // Multiplied, because a nested layer may have faded the step already: 0.5 within 0.5
        // leaves 0.25.
        op.alpha *= std::clamp(layer.alpha, 0.0, 1.0);
        plan.push_back(std::move(op));
    }
}

PaintPlan Planner::planFiltered(const BeginLayer& layer, DrawSpan content, PixelRect clip) {
    PaintOp::Group group{.saturation = layer.effects.saturation};
    if (const VisualPtr& mask = layer.effects.mask) {
        const Matrix matrix = toPixels_ * layer.matrix;
        if (const auto pixels = plainPixels(*mask, matrix)) {
            // A plain rectangle needs no mask sprite; narrowing the clip does the same without a
            // group.
            clip = clip.intersected(*pixels);
        } else {
            group.mask = spriteOf(mask, Face::SHAPE, matrix, clip);
            // A mask with no sprite shows nothing: the empty clip makes planAll() return an empty
            // plan.
            clip = group.mask ? group.mask->area() : PixelRect{};
        }
    }
    group.content = planAll(content, clip);
    return group.mask || group.saturation != 1 ? grouped(std::move(group)) : std::move(group.content);
}

PaintPlan Planner::withHalo(PaintPlan content, double radius, Color color, const PixelRect& clip) {
    const int reach = static_cast<int>(std::ceil(radius));
    const PixelRect area = areaOf(content).inflated(reach).intersected(clip.inflated(reach));
    // Has to be computed before `content` is moved into the painter below. The area is part of the
    // key because the raster covers just that area.
    Fingerprint key = fingerprintOf(content);
    key.add(radius, pixel::from(color), area.x, area.y, area.width, area.height);

    // Looks in this plan first, then in the previous one; a missing key yields a null pointer in
    // either map. Equal halos within a plan share one raster.
    RasterPtr& raster = halos_[key.value()];
    if (!raster) raster = previousHalos_[key.value()];
    if (!raster) {
        // Relies on the raster's default of a single band: the painter ignores the part it is
        // given and fills the whole area, since a halo needs all of its content.
        raster = std::make_shared<Raster>(area, [=, content = std::move(content)](Image& image, const PixelRect&) {
            Compositor(image, area).paint(content, area);
            addHalo(image, radius, color);
        });
    }
    auto sprite = Sprite::place(raster, Matrix::translation(area.x, area.y), clip);
    if (!sprite) return {};
    need(raster);
    return {{sprite->area(), PaintOp::Blit{*sprite}}};
}

std::optional<Sprite> Planner::spriteOf(const VisualPtr& visual, Face face, const Matrix& matrix,
                                        const PixelRect& clip) {
    // Checked first so that visuals outside the clip never reach the cache.
    if (PixelRect::around(matrix.apply(visual->bounds())).intersected(clip).isEmpty()) return std::nullopt;
    const auto placed = cache_.place(visual, face, matrix, clip);
    if (!placed) return std::nullopt;
    need(placed->raster);
    return Sprite::place(placed->raster, placed->toPixels, clip);
}

void Planner::need(const RasterPtr& raster) {
    if (!raster->isPainted() && std::ranges::find(unpainted_, raster) == unpainted_.end()) unpainted_.push_back(raster);
}

}  // namespace engine
