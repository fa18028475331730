/*
 * Carries out a paint plan from back to front, cutting each step to the clip and blending it row
 * by row. Groups are painted by a nested compositor onto a transparent sheet, treated there as a
 * whole and then blended as one picture. Sprite reads, recolouring and masking share one scratch
 * row, so a single compositor must not be used by two threads at once.
 */
#include "engine/render/Compositor.h"

#include "engine/render/Filters.h"
#include "engine/render/Pixel.h"

namespace engine {

void Compositor::paint(const PaintPlan& plan, const PixelRect& clip) {
    const auto cover = std::find_if(plan.rbegin(), plan.rend(), [&](const PaintOp& op) { return op.hides(clip); });
    // Nothing beneath the topmost step that hides the whole clip can show, so painting starts
    // there. `base()` points one past that step: if step 2 of 5 is the cover, `base()` is step 3
    // and `std::prev` goes back to 2.
    const auto first = cover == plan.rend() ? plan.begin() : std::prev(cover.base());
    for (const PaintOp& op : std::span(first, plan.end())) {
        const PixelRect pixels = op.area.intersected(clip);
        if (!pixels.isEmpty()) std::visit([&](const auto& action) { apply(action, pixels, op.opacity()); }, op.action);
    }
}

void Compositor::apply(const PaintOp::Fill& fill, const PixelRect& pixels, std::uint32_t opacity) {
    for (int y = pixels.y; y < pixels.bottom(); ++y) {
        scanline::fill(row(pixels.x, y, pixels.width), pixel::scaled(fill.color, opacity));
    }
}

void Compositor::apply(const PaintOp::Blit& blit, const PixelRect& pixels, std::uint32_t opacity) {
    // The search compares addresses, so `hidden_` must be sorted by pointer.
    if (std::ranges::binary_search(hidden_, blit.sprite.raster().get())) return;
    const bool recolored = blit.color != ColorTransform{};
    for (int y = pixels.y; y < pixels.bottom(); ++y) {
        const Sprite::Run run = blit.sprite.read({pixels.x, y, pixels.width, 1}, scratch_.data());
        const std::uint32_t* source = run.pixels.data();
        if (recolored) {
            // The run may point to pixels outside the scratch row. They are copied first, because
            // recolouring works in place.
            if (source != scratch_.data()) std::ranges::copy(run.pixels, scratch_.begin());
            recolor(std::span(scratch_).first(run.pixels.size()), blit.color);
            source = scratch_.data();
        }
        scanline::blend(row(run.x, y, run.pixels.size()), source, opacity);
    }
}

void Compositor::apply(const PaintOp::Group& group, const PixelRect& pixels, std::uint32_t opacity) {
    Image sheet = Image::transparent(pixels.width, pixels.height);
    // The sheet's first pixel stands for the corner of `pixels`, so the inner compositor gets that
    // rectangle as its area and frame coordinates stay valid inside the group.
    Compositor inner(sheet, pixels, hidden_);
    inner.paint(group.content, pixels);
    if (group.mask) inner.mask(*group.mask);
    if (group.saturation != 1) saturate(sheet.pixels, group.saturation);
    for (int y = 0; y < pixels.height; ++y) {
        scanline::blend(row(pixels.x, pixels.y + y, pixels.width), sheet.row(y), opacity);
    }
}

void Compositor::mask(const Sprite& shape) {
    for (int y = area_.y; y < area_.bottom(); ++y) {
        const Sprite::Run run = shape.read({area_.x, y, area_.width, 1}, scratch_.data());
        const auto pixels = row(area_.x, y, area_.width);
        // The run may be narrower than the row, and what lies beside it is off the mask and gets
        // cleared. With an area from x 10, 20 wide, and a run of 8 from x 14, 4 pixels are
        // cleared, 8 masked and the last 8 cleared.
        const std::size_t before = run.x - area_.x;
        std::ranges::fill(pixels.first(before), 0);
        applyMask(pixels.subspan(before, run.pixels.size()), run.pixels.data());
        std::ranges::fill(pixels.subspan(before + run.pixels.size()), 0);
    }
}

std::span<std::uint32_t> Compositor::row(int x, int y, std::size_t length) {
    return {image_.row(y - area_.y) + (x - area_.x), length};
}

}  // namespace engine
