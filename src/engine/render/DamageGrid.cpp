/*
 * Cuts the frame into square tiles to answer two questions: where a new plan paints differently
 * from the last one, and which rasters lie wholly under covering steps. For the first, the steps
 * are hashed into the tiles they reach and the result is compared with the previous hashes;
 * changed tiles come out as flat runs, which `joinRuns` can stack into taller rectangles. For the
 * second, each tile remembers its topmost cover, and the uses of each raster are checked against
 * those covers.
 */
#include "engine/render/DamageGrid.h"

#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr int TILE = 32;
/// Smaller steps hide too little to be worth asking.
constexpr std::int64_t MIN_COVER_AREA = 64 * TILE * TILE;

// Rounds up, so that a partial last tile counts: 64 pixels make 2 tiles, 65 make 3.
int tilesAlong(int pixels) {
    return (pixels + TILE - 1) / TILE;
}

/// Visits the index and the pixels of each tile of `frame` that `area` reaches.
template <class Visit>
void forEachTileOf(const PixelRect& area, const PixelRect& frame, const Visit& visit) {
    const PixelRect within = area.intersected(frame);
    if (within.isEmpty()) return;
    const int columns = tilesAlong(frame.width);
    // Starts round down and ends round up, so a partly touched tile is visited: x 40 to 70 reaches
    // columns 1 and 2. Indices count from coordinate zero by the frame's width, so they fit the
    // tile vectors only for a frame that starts at the origin.
    for (int row = within.y / TILE; row < tilesAlong(within.bottom()); ++row) {
        for (int column = within.x / TILE; column < tilesAlong(within.right()); ++column) {
            visit(row * columns + column, PixelRect{column * TILE, row * TILE, TILE, TILE}.intersected(frame));
        }
    }
}

}  // namespace

template <class Visit>
void DamageGrid::forEachTile(const PixelRect& area, const Visit& visit) {
    forEachTileOf(area, frame_, visit);
}

std::vector<PixelRect> DamageGrid::update(const PaintPlan& plan, const PixelRect& frame) {
    // `frame_` must be set before `stamp`, which finds its tiles through it. Tile indices depend
    // on the frame, so fingerprints from another one are dropped.
    if (std::exchange(frame_, frame) != frame) forget();
    columns_ = tilesAlong(frame.width);
    const auto before = std::exchange(tiles_, std::vector<Fingerprint>(columns_ * tilesAlong(frame.height)));
    stamp(plan, true);

    std::vector<PixelRect> runs;
    forEachTile(frame, [&](int index, const PixelRect& tile) {
        // `before` is empty on the first update, after `forget` and after a change of frame; every
        // tile then counts as changed.
        if (!before.empty() && before[index] == tiles_[index]) return;
        // Tiles come row by row from the left, so only the latest run can border on the next tile.
        if (!runs.empty() && runs.back().y == tile.y && runs.back().right() == tile.x) {
            runs.back().width += tile.width;
        } else {
            runs.push_back(tile);
        }
    });
    return runs;
}

void DamageGrid::stamp(const PaintPlan& plan, bool outermost) {
    for (const PaintOp& op : plan) {
        const std::uint64_t mark = op.fingerprint().value();
        // A step inside a group hides only what is in that group. The group's opacity or mask may
        // still let lower steps through, so inner steps never wipe a tile.
        const bool mayHide = outermost && op.area.area() >= MIN_COVER_AREA;
        forEachTile(op.area, [&](int index, const PixelRect& tile) {
            // Wiping drops the marks of everything beneath, so a change under a cover causes no
            // repainting.
            if (mayHide && op.hides(tile)) tiles_[index] = {};
            tiles_[index].add(mark);
        });
        if (const auto* group = std::get_if<PaintOp::Group>(&op.action)) {
            stamp(group->content, false);
            // Marks the group's end. Without it, moving the last inner step to just behind the
            // group could leave the fingerprint the same.
            forEachTile(op.area, [&](int index, const PixelRect&) { tiles_[index].add(~mark); });
        }
    }
}

std::vector<RasterPtr> hiddenRasters(const PaintPlan& plan, const std::vector<RasterPtr>& rasters,
                                     const PixelRect& frame) {
    if (rasters.empty()) return {};
    const auto forEachTile = [&](const PixelRect& area, const auto& visit) { forEachTileOf(area, frame, visit); };
    // For each tile, the index of the topmost step that hides it.
    std::vector<std::ptrdiff_t> covers(static_cast<std::size_t>(tilesAlong(frame.width)) * tilesAlong(frame.height),
                                       -1);
    // Goes up the plan, so a later cover overwrites an earlier one and the topmost remains.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PaintOp& op = plan[i];
        if (op.area.area() < MIN_COVER_AREA || std::holds_alternative<PaintOp::Group>(op.action)) continue;
        forEachTile(op.area, [&](int index, const PixelRect& tile) {
            if (op.hides(tile)) covers[index] = static_cast<std::ptrdiff_t>(i);
        });
    }

    // For each raster that the plan uses, whether every use of it is hidden. A mask is used where it cannot wait.
    std::unordered_map<const Raster*, bool> hiddenWherever;
    // One visible use is enough to keep a raster out of the answer.
    const auto note = [&](const Raster* raster, bool hidden) {
        auto [found, isNew] = hiddenWherever.try_emplace(raster, hidden);
        if (!isNew) found->second = found->second && hidden;
    };
    // A lambda cannot name itself, so it is passed in as `self` to walk nested groups. Inner steps
    // take over the flag of their outermost group.
    const auto visit = [&](const auto& self, const PaintOp& op, bool hidden) -> void {
        if (const auto* blit = std::get_if<PaintOp::Blit>(&op.action)) {
            note(blit->sprite.raster().get(), hidden);
        } else if (const auto* group = std::get_if<PaintOp::Group>(&op.action)) {
            if (group->mask) note(group->mask->raster().get(), false);
            for (const PaintOp& inner : group->content)
                self(self, inner, hidden);
        }
    };
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Every tile that the step reaches needs a cover strictly above it: with covers 5 and 7,
        // step 4 is hidden, but step 5 is not, as it is the cover itself. A step that reaches no
        // tile stays hidden, since it lies outside the frame.
        bool hidden = true;
        forEachTile(plan[i].area, [&](int index, const PixelRect&) {
            hidden = hidden && covers[index] > static_cast<std::ptrdiff_t>(i);
        });
        visit(visit, plan[i], hidden);
    }
    std::vector<RasterPtr> hidden;
    for (const RasterPtr& raster : rasters) {
        const auto found = hiddenWherever.find(raster.get());
        if (found != hiddenWherever.end() && found->second) hidden.push_back(raster);
    }
    return hidden;
}

std::vector<PixelRect> joinRuns(const std::vector<PixelRect>& runs) {
    std::vector<PixelRect> joined;
    for (const PixelRect& run : runs) {
        // Relies on runs coming from the top down. Runs 64 wide at x 0, with y 0 and y 32 and a
        // height of 32, become one rectangle 64 high; a run of another width starts its own.
        const auto above = std::ranges::find_if(joined, [&](const PixelRect& other) {
            return other.x == run.x && other.width == run.width && other.bottom() == run.y;
        });
        if (above == joined.end()) {
            joined.push_back(run);
        } else {
            above->height += run.height;
        }
    }
    return joined;
}

}  // namespace engine
