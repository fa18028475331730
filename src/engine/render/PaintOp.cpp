/*
 * Tells whether a paint step covers what lies beneath it, and condenses steps and whole plans into
 * fingerprints. The planner keys its halo rasters by the fingerprint of a plan, so whatever
 * changes the pixels has to be added here, or a stale halo would be reused.
 */
#include "engine/render/PaintOp.h"

#include "engine/render/Pixel.h"

namespace engine {

bool PaintOp::hides(const PixelRect& pixels) const {
    if (!area.contains(pixels) || opacity() != pixel::OPAQUE) return false;
    if (const auto* fill = std::get_if<Fill>(&action)) return pixel::alphaOf(fill->color) == pixel::OPAQUE;
    // A group gets a null pointer here and so never counts as hiding, even when its content is
    // opaque.
    const auto* blit = std::get_if<Blit>(&action);
    return blit && blit->sprite.isOpaqueOver(pixels);
}

Fingerprint PaintOp::fingerprint() const {
    Fingerprint result;
    result.add(action.index(), opacity());
    if (const auto* fill = std::get_if<Fill>(&action)) {
        result.add(fill->color, area.x, area.y, area.width, area.height);
    } else if (const auto* blit = std::get_if<Blit>(&action)) {
        const ColorTransform& color = blit->color;
        blit->sprite.addTo(result);
        result.add(color.redMultiplier, color.greenMultiplier, color.blueMultiplier, color.redOffset, color.greenOffset,
                   color.blueOffset);
    } else {
        const auto& group = std::get<Group>(action);
        result.add(group.saturation);
        if (group.mask) group.mask->addTo(result);
    }
    return result;
}

Fingerprint fingerprintOf(const PaintPlan& plan) {
    Fingerprint result;
    for (const PaintOp& op : plan) {
        // A step leaves out its group's content, so that is added by recursion right after it.
        result.add(op.fingerprint().value());
        if (const auto* group = std::get_if<PaintOp::Group>(&op.action))
            result.add(fingerprintOf(group->content).value());
    }
    return result;
}

}  // namespace engine
